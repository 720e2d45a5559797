#pragma once
// The two bars over the panels: the currency bar (coins and hard currency) across the top,
// and the options bar with the sound switch at the top right. Both slide in from above.
#include "content/scenes/MainSceneLayout.h"

namespace content {

class TopBars {
 public:
  static void Build(const MainSceneLayout& layout);
};

}  // namespace content
