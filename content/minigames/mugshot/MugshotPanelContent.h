#pragma once
// Builds the mugshot's screen under the UI manager: the objective on a title bar at the top,
// the preview of the target in five strips at the bottom, the swipe hint above it. Nothing on
// it takes presses, so the finger reaches the input surface below.
#include "minigames/mugshot/MugshotMinigamePanel.h"
#include "platform/core/Transform.h"

namespace content {

class MugshotPanelContent {
 public:
  static MugshotMinigamePanel& Build(platform::Transform& parent);
};

}  // namespace content
