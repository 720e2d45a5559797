#pragma once
// Everything the main scene needs to play a case: the effects manager with its fader, the
// pointer service and its two surfaces, the touch reader, the game manager, the case HUD and
// the popups of the case's end, each placed under its layer and registered.
#include "content/scenes/MainSceneLayout.h"

namespace platform {
class Camera;
}

namespace content {

class CasePlay {
 public:
  static void Build(const MainSceneLayout& layout, platform::Camera& camera);
};

}  // namespace content
