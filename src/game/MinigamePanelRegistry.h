#pragma once
// Which panel each minigame kind plays on. The kinds live in their own libraries, which the
// game cannot see, so the scene's content registers here, as it builds each kind's panel,
// how to find it; the main panel then fills every kind's `attachedUI` once, at start, from
// the panels the scene's UI manager holds:
//
//   MinigamePanelRegistry::Register<ScanMinigameManager, ScanMinigamePanel>();
//
// A kind registers once however often the scene is built; a kind whose panel the scene does
// not hold keeps no panel.
#include <functional>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "ui/AUIManager.h"
#include "ui/TypeKey.h"

class MinigamePanelRegistry {
 public:
  using Attach = std::function<void(const Tarvel::UI::AUIManager&)>;

  template <class Manager, class Panel>
  static void Register() {
    const std::type_index kind(typeid(Manager));
    for (const auto& entry : *m_attachments) {
      if (entry.first == kind) return;
    }
    m_attachments->emplace_back(kind, [](const Tarvel::UI::AUIManager& ui) {
      const auto& panels = ui.panels();
      const auto found = panels.find(Tarvel::UI::TypeKey::Of<Panel>());
      Panel* panel = found == panels.end() ? nullptr : dynamic_cast<Panel*>(found->second.get());
      *Manager::attachedUI = platform::Ref<Panel>(panel);
    });
  }

  // Every registered kind, in registration order, gets its panel from `ui`.
  static void AttachAll(const Tarvel::UI::AUIManager& ui) {
    for (const auto& entry : *m_attachments) entry.second(ui);
  }

  static size_t registeredCount() { return m_attachments->size(); }

 private:
  static inline platform::Static<std::vector<std::pair<std::type_index, Attach>>> m_attachments{};
};
