#pragma once
// Which panel each minigame kind plays on. The kinds live in their own libraries, which the
// game cannot see, so each kind's content registers here, when the content is registered,
// how to find its panel; the main panel then fills every kind's `attachedUI` once, at start,
// from the panels the scene's UI manager holds:
//
//   MinigamePanels::Register<ScanMinigameManager, ScanMinigamePanel>();
//
// A kind whose panel the scene does not hold keeps no panel.
#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "ui/AUIManager.h"
#include "ui/TypeKey.h"

class MinigamePanels {
 public:
  using Attach = std::function<void(const Tarvel::UI::AUIManager&)>;

  template <class Manager, class Panel>
  static void Register() {
    m_attachments->push_back([](const Tarvel::UI::AUIManager& ui) {
      const auto& panels = ui.panels();
      const auto found = panels.find(Tarvel::UI::TypeKey::Of<Panel>());
      Panel* panel = found == panels.end() ? nullptr : dynamic_cast<Panel*>(found->second.get());
      *Manager::attachedUI = platform::Ref<Panel>(panel);
    });
  }

  // Every registered kind, in registration order, gets its panel from `ui`.
  static void AttachAll(const Tarvel::UI::AUIManager& ui) {
    for (const Attach& attach : *m_attachments) attach(ui);
  }

  static size_t registeredCount() { return m_attachments->size(); }

 private:
  static inline platform::Static<std::vector<Attach>> m_attachments{};
};
