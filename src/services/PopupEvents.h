#pragma once
// The analytics events of popups shown to the player.
#include <string>

class PopupEvents {
 public:
  // "show popup" with "name" and "location".
  static void ShowPopup(const std::string& name, const std::string& location);
  // The rating popup: "show popup" named "rating".
  static void ShowRatingPopUp(const std::string& location);
};
