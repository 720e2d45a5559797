#include "platform/render/TextRasterizer.h"

#include <algorithm>

namespace platform {

std::vector<std::string_view> TextRasterizer::Lines(std::string_view utf8) {
  std::vector<std::string_view> lines;
  if (utf8.empty()) return lines;
  size_t start = 0;
  while (true) {
    size_t end = utf8.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(utf8.substr(start));
      return lines;
    }
    lines.push_back(utf8.substr(start, end - start));
    start = end + 1;
  }
}

int TextRasterizer::ClampSize(int pixelSize) { return std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize); }

int TextRasterizer::LineOffset(TextAlign align, int blockWidth, int lineWidth) {
  int spare = std::max(0, blockWidth - lineWidth);
  switch (align) {
    case TextAlign::Center:
      return spare / 2;
    case TextAlign::Right:
      return spare;
    case TextAlign::Left:
      break;
  }
  return 0;
}

}  // namespace platform
