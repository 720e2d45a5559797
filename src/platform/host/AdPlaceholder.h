#pragma once
// The desktop's stand-in for an ad the publisher draws over the game's screen (the banner,
// the native block): a coloured rectangle with a label, shown where the host puts the ad.
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace platform {

class Transform;

class AdPlaceholder : public Behaviour {
 public:
  // Builds it, hidden, under `parent` (a canvas's rectangle).
  static AdPlaceholder& Create(Transform& parent, const std::string& name, const std::string& label, Color color);

  // A strip along the bottom of the screen, `height` design units high.
  void ShowAlongBottom(float height);
  // Over a rectangle of screen pixels, `position` being its bottom-left corner from the
  // screen's bottom-left corner.
  void ShowOverPixels(glm::vec2 position, glm::vec2 size);
  void Hide();
  bool shown() const;
};

}  // namespace platform
