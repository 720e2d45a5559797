#pragma once
// A picture in memory: rows of RGBA bytes, top row first, no padding, straight alpha.
// Pictures loaded from files, rasterised texts, texture uploads and pixels read back
// from a render target all travel in this form.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Color32.h"
#include "platform/core/PixelRect.h"

namespace platform {

class PixelBuffer {
 public:
  // Larger sides are refused: no texture of the game comes close, and a hostile file
  // must not make us allocate gigabytes.
  static constexpr int kMaxSide = 16384;

  PixelBuffer() = default;
  // Transparent black; a side out of 1..kMaxSide gives an empty buffer and a log line.
  PixelBuffer(int width, int height);
  // Takes the bytes as they are; a byte count that does not match the size gives an
  // empty buffer and a log line.
  PixelBuffer(int width, int height, std::vector<uint8_t> rgba);

  int width() const { return m_width; }
  int height() const { return m_height; }
  bool empty() const { return m_width == 0; }
  size_t pitch() const { return static_cast<size_t>(m_width) * 4; }
  PixelRect bounds() const { return {0, 0, m_width, m_height}; }
  const uint8_t* data() const { return m_bytes.data(); }
  uint8_t* data() { return m_bytes.data(); }
  const std::vector<uint8_t>& bytes() const { return m_bytes; }

  // A pixel outside the picture reads as transparent black; writing one does nothing.
  Color32 At(int x, int y) const;
  void Set(int x, int y, Color32 color);
  void Fill(Color32 color);
  void Fill(const PixelRect& area, Color32 color);
  // Copies `source` with its top-left corner at (x, y), clipped to this picture.
  void CopyFrom(const PixelBuffer& source, int x, int y);

  bool operator==(const PixelBuffer&) const = default;

  // Whether a picture of this size can be made; a refusal is logged.
  static bool ValidSize(int width, int height);

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<uint8_t> m_bytes;
};

}  // namespace platform
