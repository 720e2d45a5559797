#pragma once
// How a looping tween or sequence plays its passes after the first one.

namespace platform {

enum class LoopType {
  Restart,      // every pass starts again from the start value
  Yoyo,         // passes go forth and back: odd passes play the first one backwards
  Incremental,  // every pass starts where the last one ended and adds the same change again
};

}  // namespace platform
