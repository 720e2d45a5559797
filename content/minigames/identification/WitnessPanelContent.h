#pragma once
// Builds the witness's screen under the UI manager: the title, the opening line on a plate
// with its picture, the speech bubble whose five strips show the clue, the witness as a
// button at the bottom (it bounces when tapped), and a hand pointing at them until the first
// tap.
#include "minigames/identification/WitnessMinigamePanel.h"
#include "platform/core/Transform.h"

namespace content {

class WitnessPanelContent {
 public:
  static WitnessMinigamePanel& Build(platform::Transform& parent);
};

}  // namespace content
