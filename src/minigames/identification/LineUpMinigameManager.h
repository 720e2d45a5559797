#pragma once
// The line-up: the clues found so far are shown, and the player taps the guilty one in a
// row of suspects. The panel's buttons drive it all; one tap decides (won for the guilty
// suspect, lost otherwise; after a second chance the next tap decides again).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/AMinigameManager.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/render/Sprite.h"

class LineUpMinigamePanel;

class LineUpMinigameManager : public AMinigameManager {
 public:
  // The panel of this kind, set by the main panel at start.
  static inline platform::Static<platform::Ref<LineUpMinigamePanel>> attachedUI{};

  // set by content
  int32_t m_trueIndex = 0;  // the guilty suspect's button
  std::vector<std::shared_ptr<platform::Sprite>> m_clues;

  LineUpMinigameManager() { m_clues.reserve(3); }

  Tarvel::UI::TypeKey GetSubmenuType() override;
  std::string GetMinigameType() override;
  void UpdateManager() override {}
  void Init(int32_t stepIndex) override;
  void OnCulpritFound(bool win);

  void OnDestroy() override;
};
