#pragma once
// Builds the choice's screen under the UI manager: the title, the model evidence on a card,
// and the four candidates as card buttons, two rows of two, each with its owner's portrait
// in a corner and its number.
#include "minigames/identification/ChoiceMinigamePanel.h"
#include "platform/core/Transform.h"

namespace content {

class ChoicePanelContent {
 public:
  static constexpr int kCandidates = 4;

  static ChoiceMinigamePanel& Build(platform::Transform& parent);
};

}  // namespace content
