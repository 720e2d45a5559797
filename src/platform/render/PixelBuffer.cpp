#include "platform/render/PixelBuffer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace platform {

bool PixelBuffer::ValidSize(int width, int height) {
  if (width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide) return true;
  Log::Warning("PixelBuffer: refused a picture of " + std::to_string(width) + " x " + std::to_string(height));
  return false;
}

PixelBuffer::PixelBuffer(int width, int height) {
  if (!ValidSize(width, height)) return;
  m_width = width;
  m_height = height;
  m_bytes.assign(static_cast<size_t>(width) * height * 4, 0);
}

PixelBuffer::PixelBuffer(int width, int height, std::vector<uint8_t> rgba) {
  if (!ValidSize(width, height)) return;
  if (rgba.size() != static_cast<size_t>(width) * height * 4) {
    Log::Warning("PixelBuffer: " + std::to_string(rgba.size()) + " bytes do not make a picture of " +
                 std::to_string(width) + " x " + std::to_string(height));
    return;
  }
  m_width = width;
  m_height = height;
  m_bytes = std::move(rgba);
}

Color32 PixelBuffer::At(int x, int y) const {
  if (!bounds().Contains(x, y)) return {0, 0, 0, 0};
  const uint8_t* p = m_bytes.data() + (static_cast<size_t>(y) * m_width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

void PixelBuffer::Set(int x, int y, Color32 color) {
  if (!bounds().Contains(x, y)) return;
  uint8_t* p = m_bytes.data() + (static_cast<size_t>(y) * m_width + x) * 4;
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
}

void PixelBuffer::Fill(Color32 color) { Fill(bounds(), color); }

void PixelBuffer::Fill(const PixelRect& area, Color32 color) {
  PixelRect r = area.Intersect(bounds());
  if (r.empty()) return;
  // The first row pixel by pixel, every other row as a copy of it: a screen-sized clear
  // is then a few hundred row copies rather than half a million checked writes.
  const uint8_t pixel[4] = {color.r, color.g, color.b, color.a};
  uint8_t* first = m_bytes.data() + (static_cast<size_t>(r.y) * m_width + r.x) * 4;
  for (int x = 0; x < r.w; ++x) std::memcpy(first + static_cast<size_t>(x) * 4, pixel, 4);
  const size_t rowBytes = static_cast<size_t>(r.w) * 4;
  for (int y = 1; y < r.h; ++y) std::memcpy(first + static_cast<size_t>(y) * pitch(), first, rowBytes);
}

void PixelBuffer::CopyFrom(const PixelBuffer& source, int x, int y) {
  PixelRect r = PixelRect{x, y, source.width(), source.height()}.Intersect(bounds());
  if (r.empty()) return;
  size_t rowBytes = static_cast<size_t>(r.w) * 4;
  for (int row = r.y; row < r.bottom(); ++row) {
    const uint8_t* from = source.data() + (static_cast<size_t>(row - y) * source.width() + (r.x - x)) * 4;
    uint8_t* to = m_bytes.data() + (static_cast<size_t>(row) * m_width + r.x) * 4;
    std::memcpy(to, from, rowBytes);
  }
}

}  // namespace platform
