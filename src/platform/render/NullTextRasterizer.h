#pragma once
// Text metrics with no font, the same on every machine: each character advances half the
// pixel size, a full-width (Chinese) one the whole size, and lines are 1.25 sizes apart.
// The drawn picture has the measured size and stays transparent.
#include "platform/render/TextRasterizer.h"

namespace platform {

class NullTextRasterizer : public TextRasterizer {
 public:
  static constexpr float kNarrowAdvance = 0.5f;
  static constexpr float kWideAdvance = 1.0f;
  static constexpr float kLineHeight = 1.25f;

  TextMetrics Measure(std::string_view utf8, int pixelSize) override;
  PixelBuffer Rasterize(std::string_view utf8, int pixelSize, TextAlign align = TextAlign::Left) override;
};

}  // namespace platform
