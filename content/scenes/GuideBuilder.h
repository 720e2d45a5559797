#pragma once
// The guide layer over every screen: the dark overlay with its hole, the bobbing arrow and
// the hint, pointed at the main panel's police station button and the station's upgrade and
// collect buttons.
#include "content/scenes/MainSceneLayout.h"

namespace content {

class GuideBuilder {
 public:
  // After the panels, bars and popups, so that it lies over them.
  static void Build(const MainSceneLayout& layout);
};

}  // namespace content
