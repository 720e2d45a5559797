#pragma once
// Breaks a text into lines that fit a width: English breaks at spaces, Chinese between
// any two characters; a word wider than the line is cut where it overflows. Line breaks
// already in the text stay.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TextRasterizer;

class TextLayout {
 public:
  static std::vector<std::string> WrapLines(TextRasterizer& rasterizer, std::string_view text, int pixelSize,
                                            float maxWidth);
  static std::string Join(const std::vector<std::string>& lines);
};

}  // namespace platform
