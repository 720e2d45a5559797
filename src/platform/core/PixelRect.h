#pragma once
// A rectangle of whole pixels, origin top-left, y down.
#include <algorithm>

namespace platform {

struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  constexpr bool empty() const { return w <= 0 || h <= 0; }
  constexpr int right() const { return x + w; }
  constexpr int bottom() const { return y + h; }
  constexpr bool Contains(int px, int py) const { return px >= x && py >= y && px < right() && py < bottom(); }

  // The common part of two rectangles; empty (at zero size) when they do not meet.
  constexpr PixelRect Intersect(const PixelRect& o) const {
    int left = std::max(x, o.x);
    int top = std::max(y, o.y);
    int r = std::min(right(), o.right());
    int bot = std::min(bottom(), o.bottom());
    if (r <= left || bot <= top) return {left, top, 0, 0};
    return {left, top, r - left, bot - top};
  }

  constexpr bool operator==(const PixelRect&) const = default;
};

}  // namespace platform
