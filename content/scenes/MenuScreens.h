#pragma once
// The hub's screens besides the main panel: the police station, missions and most-wanted
// panels, and the settings, exit, rating and gem popups, each with its skin and title,
// placed and registered.
#include "content/scenes/MainSceneLayout.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

class OriginAdsRect;

namespace content {

class MenuScreens {
 public:
  static void BuildPanels(const MainSceneLayout& layout);
  // Answers the exit popup's object, which the back key shows.
  static platform::GameObject& BuildPopups(const MainSceneLayout& layout);

  // A popup's root over the whole screen (dimming what lies under it) and its card of `size`.
  static platform::RectTransform& PopupCard(platform::RectTransform& root, glm::vec2 size, const std::string& title);
  // The area a popup keeps for the publisher's native block, with the block's own rectangle.
  static OriginAdsRect& NativeAdArea(platform::RectTransform& card, glm::vec2 position, glm::vec2 size);
};

}  // namespace content
