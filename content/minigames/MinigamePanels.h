#pragma once
// The minigames' full-screen panels in the main scene: each kind's panel is built on the
// panels' layer, registered with the UI manager (the case HUD opens it when a step of that
// kind starts), and registered as the kind's panel, which the main panel hands to the kind's
// manager as its attachedUI when it starts.
#include "content/scenes/MainSceneLayout.h"

namespace content {

class MinigamePanels {
 public:
  static void Build(const MainSceneLayout& layout);
};

}  // namespace content
