#pragma once
// The four offer cards of the main panel's strip: card 0 the special offer (a cold case or a
// famous criminal, with its price in gems and its two skins), cards 1-3 the regular cases
// with their coin rewards. Cards stand side by side in the strip, one screen apart, so the
// strip's position k brings card k into view; each card also glides in from the right and
// out to the left on its own.
#include <glm/vec2.hpp>

#include "platform/ui/RectTransform.h"

namespace Tarvel {
class OfferCard;
}

namespace content {

class OfferCardBuilder {
 public:
  static constexpr float kCardSpacing = 1100.0f;  // one card per screen
  static constexpr float kSlide = 1200.0f;        // from a card's place to out of view
  static constexpr glm::vec2 kCardSize{700.0f, 760.0f};

  static Tarvel::OfferCard& BuildSpecial(platform::RectTransform& strip);
  static Tarvel::OfferCard& BuildRegular(platform::RectTransform& strip, int index);
};

}  // namespace content
