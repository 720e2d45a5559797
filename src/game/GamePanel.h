#pragma once
// The case HUD: the row of step markers, the skip button (a rewarded video skips the current
// minigame), the police tapes and the home button.
#include "platform/core/Event.h"
#include "platform/core/StaticState.h"
#include "ui/AUIPanel.h"

class GamePanel : public Tarvel::UI::AUIPanel {
 public:
  // A skip video succeeded: the level moves on.
  static inline platform::Static<platform::Event<bool>> onSkipMinigame{};
};
