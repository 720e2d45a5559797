#pragma once
// Measures and draws UTF-8 text (English and Chinese) at a pixel size. A text is split
// into lines at '\n'; the block is as wide as its widest line and one line height per
// line tall. Drawn text is white on transparent, so a vertex colour tints it.
#include <string_view>
#include <vector>

#include "platform/render/PixelBuffer.h"

namespace platform {

struct TextMetrics {
  float width = 0.0f;
  float height = 0.0f;      // lines x lineHeight; 0 for an empty text
  float lineHeight = 0.0f;  // distance from one baseline to the next at this size
  int lines = 0;
};

// Where the shorter lines of a block sit.
enum class TextAlign { Left, Center, Right };

class TextRasterizer {
 public:
  // Sizes outside this range are brought into it.
  static constexpr int kMinPixelSize = 1;
  static constexpr int kMaxPixelSize = 512;

  virtual ~TextRasterizer() = default;
  virtual TextMetrics Measure(std::string_view utf8, int pixelSize) = 0;
  // A picture of the measured size (rounded up to whole pixels); empty for an empty text.
  virtual PixelBuffer Rasterize(std::string_view utf8, int pixelSize, TextAlign align = TextAlign::Left) = 0;

  // The lines of a text as both backends lay them out; an empty text has none.
  static std::vector<std::string_view> Lines(std::string_view utf8);
  static int ClampSize(int pixelSize);
  // Left edge of a line of this width in a block of the given width.
  static int LineOffset(TextAlign align, int blockWidth, int lineWidth);
};

}  // namespace platform
