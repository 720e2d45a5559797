#pragma once
// The game's screen: its size in pixels, and where it lies in the window's drawable area
// (the window may be larger, with bars around the game). The host sets it; tests too.
#include <glm/vec2.hpp>

#include "platform/core/PixelRect.h"

namespace platform {

class Screen {
 public:
  static int width();
  static int height();
  static glm::ivec2 size() { return {width(), height()}; }
  // The screen fills the drawable area from its top-left corner.
  static void SetSize(int width, int height);
  // The screen's rectangle in the drawable area (pixels, origin top-left).
  static PixelRect frame();
  static void SetFrame(const PixelRect& frame);
  // A window position (drawable pixels, origin top-left, y down) as a screen position
  // (pixels, origin bottom-left, y up), the way the game reads pointers.
  static glm::vec2 FromWindow(glm::vec2 drawablePosition);
};

}  // namespace platform
