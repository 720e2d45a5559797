#pragma once
// Where a native ad block goes, measured in its root canvas: position from the canvas's
// bottom-left corner and size, in canvas units, with the sizes of the canvas and the screen.
namespace platform {
class RectTransform;
}

namespace Qx {

struct NativeAdRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  float canvasWidth = 1;
  float canvasHeight = 1;
  float screenWidth = 1;
  float screenHeight = 1;

  // A UI rectangle measured in the root canvas above it, on the current screen. A rectangle
  // under no canvas is measured in its own space.
  static NativeAdRect Measure(const platform::RectTransform& rect);
};

}  // namespace Qx
