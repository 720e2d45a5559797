#pragma once
// The rating popup: a row of stars over two steps (do you like the game, then would you rate
// it), each with its question and a yes and a no button, and the link to the rate-us package.
#include "content/scenes/MainSceneLayout.h"

namespace content {

class RatingPopupBuilder {
 public:
  static void Build(const MainSceneLayout& layout);
};

}  // namespace content
