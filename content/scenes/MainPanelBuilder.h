#pragma once
// The main panel's look: the rank block (badge, "LVL" and the rank gauge) under the bars,
// the strip where the case offers are dealt, the missions-locked hint, and the row of bottom
// buttons above the banner, each with its icon and label.
#include "content/scenes/MainSceneLayout.h"

namespace content {

class MainPanelBuilder {
 public:
  static void Build(const MainSceneLayout& layout);
};

}  // namespace content
