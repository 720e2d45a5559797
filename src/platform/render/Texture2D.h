#pragma once
// A texture whose pixels live on our side: pictures loaded from the asset folder, and
// pictures the game paints (the reveal brush paints into one and reads it back).
// Pixel coordinates count from the bottom-left corner, y up, like UVs; changes reach
// the drawing device on Apply.
#include <functional>
#include <span>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Texture.h"

namespace platform {

class RenderTexture;

class Texture2D : public Texture {
 public:
  // Transparent black.
  Texture2D(int width, int height);
  explicit Texture2D(PixelBuffer pixels);
  // A picture of a known size whose pixels are read by `decode` when first needed (drawn,
  // read or painted): most of the pictures a scene loads sit on screens not shown yet.
  // Pixels of another size than announced are dropped, with a log line.
  Texture2D(int width, int height, std::function<PixelBuffer()> decode);

  // Coordinates outside the picture are clamped to its edge.
  Color GetPixel(int x, int y) const;
  // Outside the picture nothing is written.
  void SetPixel(int x, int y, Color color);
  // The colour at UV (u, v), blended between the four nearest pixels.
  Color GetPixelBilinear(float u, float v) const;
  // Every pixel, row by row from the bottom row up.
  std::vector<Color> GetPixels() const;
  // Rows from the bottom up, as GetPixels gives them; a count that does not match the
  // picture is refused with a log line.
  void SetPixels(std::span<const Color> colors);
  // The same for a block of the picture.
  void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);

  // Copies an area of what a render texture holds (pixels, y up) into this picture with
  // its bottom-left corner at (destX, destY); the copy reaches the device on Apply.
  void ReadPixels(RenderTexture& source, const Rect& area, int destX, int destY);

  // Sends the pixels to the drawing device (now when one is running, else when first drawn).
  void Apply();

  // The pixels as the device takes them (top row first), for fast whole-picture work.
  const PixelBuffer& pixels() const { return Pixels(); }
  PixelBuffer& pixels() { return Pixels(); }

  TextureId DeviceTexture(const std::shared_ptr<RenderDevice>& device) override;

 private:
  int Row(int y) const { return m_height - 1 - y; }
  // The pixels, read now if they have not been.
  PixelBuffer& Pixels() const;

  mutable PixelBuffer m_pixels;
  mutable std::function<PixelBuffer()> m_decode;
  bool m_uploadPending = true;
};

}  // namespace platform
