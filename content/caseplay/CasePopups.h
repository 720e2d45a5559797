#pragma once
// The popups of a case's end: the win newspaper with its reward buttons and rank gauge, the
// second-chance offer, the culprit who got away, and the question before leaving the game.
// Each has its skin, its texts and the animations whose clips call its callbacks.
#include "content/scenes/MainSceneLayout.h"

class LeaveGamePopup;
class LosePopup;
class LoseRVPopup;
class WinPopup;

namespace content {

class CasePopups {
 public:
  static constexpr float kShowTime = 1.8f;  // the win popup's show animation
  static constexpr float kHideTime = 0.3f;

  static WinPopup& BuildWin(const MainSceneLayout& layout);
  static LoseRVPopup& BuildLoseRV(const MainSceneLayout& layout);
  static LosePopup& BuildLose(const MainSceneLayout& layout);
  static LeaveGamePopup& BuildLeave(const MainSceneLayout& layout);
};

}  // namespace content
