#include "platform/render/NullTextRasterizer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Utf8.h"

namespace platform {

TextMetrics NullTextRasterizer::Measure(std::string_view utf8, int pixelSize) {
  float size = static_cast<float>(ClampSize(pixelSize));
  TextMetrics metrics;
  metrics.lineHeight = kLineHeight * size;
  for (std::string_view line : Lines(utf8)) {
    float width = 0.0f;
    for (char32_t cp : Utf8::Decode(line)) width += (Utf8::IsWide(cp) ? kWideAdvance : kNarrowAdvance) * size;
    metrics.width = std::max(metrics.width, width);
    ++metrics.lines;
  }
  metrics.height = static_cast<float>(metrics.lines) * metrics.lineHeight;
  return metrics;
}

PixelBuffer NullTextRasterizer::Rasterize(std::string_view utf8, int pixelSize, TextAlign) {
  TextMetrics metrics = Measure(utf8, pixelSize);
  int width = static_cast<int>(std::ceil(metrics.width));
  int height = static_cast<int>(std::ceil(metrics.height));
  if (width <= 0 || height <= 0) return {};
  return PixelBuffer(width, height);
}

}  // namespace platform
