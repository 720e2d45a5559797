#pragma once
// The case HUD as the player sees it over the crime scene: the home button at the top left,
// the row of step markers at the top, the skip button (a video) at the bottom right, the
// police tapes of famous, VIP and secret cases across the corners, and under all of them the
// surface that reads the finger for the minigames.
#include "content/scenes/MainSceneLayout.h"

class GamePanel;
class SlideArea;

namespace content {

class CaseHud {
 public:
  // Markers in the step row: the longest case the catalogue plays.
  static constexpr int kStepCount = 5;

  static GamePanel& Build(const MainSceneLayout& layout);
  // The HUD's finger surface (the first one of the pointer service).
  static SlideArea* SlideAreaOf(GamePanel& panel);
};

}  // namespace content
