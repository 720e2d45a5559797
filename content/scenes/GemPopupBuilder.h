#pragma once
// The gem popup of the main scene: the station's income in gems, a video button that doubles
// it and the plain collect button, each counting its amount down when chosen.
#include "content/scenes/MainSceneLayout.h"

namespace content {

class GemPopupBuilder {
 public:
  static constexpr float kHideTime = 0.3f;

  static void Build(const MainSceneLayout& layout);
};

}  // namespace content
