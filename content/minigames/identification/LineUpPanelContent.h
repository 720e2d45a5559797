#pragma once
// Builds the line-up's screen under the UI manager: the title, the clues on three cards, and
// the suspects standing before the height chart as buttons, two rows of two, each with its
// number on a plate.
#include <string>
#include <vector>

#include "minigames/identification/LineUpMinigamePanel.h"
#include "platform/core/Transform.h"

namespace content {

class LineUpPanelContent {
 public:
  static constexpr int kClueCards = 3;
  static inline const std::vector<std::string> kSuspects = {"vilain-12", "vilain-4", "vilain-21", "vilain-33"};

  static LineUpMinigamePanel& Build(platform::Transform& parent, const std::vector<std::string>& suspects = kSuspects);
};

}  // namespace content
