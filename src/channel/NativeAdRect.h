#pragma once
// Where a native ad block goes, measured in its root canvas: position from the canvas's
// bottom-left corner and size, in canvas units, with the sizes of the canvas and the screen.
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
};

}  // namespace Qx
