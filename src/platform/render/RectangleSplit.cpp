#include "platform/render/RectangleSplit.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace platform {
namespace {

// Corners of one side may differ by a rounding error of the view transform.
constexpr float kSamePixel = 1e-3f;
constexpr float kSameUv = 1e-5f;

bool Near(glm::vec2 a, glm::vec2 b, float tolerance) {
  return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

}  // namespace

bool RectangleSplit::Upright(const std::vector<Vertex>& v, const uint32_t* six, Corners& corners) {
  uint32_t distinct[4];
  int count = 0;
  for (int k = 0; k < 6; ++k) {
    if (std::find(distinct, distinct + count, six[k]) != distinct + count) continue;
    if (count == 4) return false;  // more than four corners
    distinct[count++] = six[k];
  }
  if (count != 4) return false;
  glm::vec2 low = v[distinct[0]].position, high = low;
  for (uint32_t c : distinct) {
    low = glm::min(low, v[c].position);
    high = glm::max(high, v[c].position);
  }
  if (high.x - low.x < kSamePixel || high.y - low.y < kSamePixel) return false;
  corners = {};
  for (uint32_t c : distinct) {
    glm::vec2 p = v[c].position;
    bool left = p.x - low.x < kSamePixel, right = high.x - p.x < kSamePixel;
    bool top = p.y - low.y < kSamePixel, bottom = high.y - p.y < kSamePixel;
    if (left == right || top == bottom) return false;  // a point inside an edge
    int& slot = top ? (left ? corners.topLeft : corners.topRight) : (left ? corners.bottomLeft : corners.bottomRight);
    if (slot >= 0) return false;
    slot = static_cast<int>(c);
  }
  return true;
}

bool RectangleSplit::OneColour(const std::vector<Vertex>& v, const Corners& c) {
  const Color32 colour = v[c.topLeft].color;
  return v[c.topRight].color == colour && v[c.bottomRight].color == colour && v[c.bottomLeft].color == colour;
}

bool RectangleSplit::Plain(const std::vector<Vertex>& v, const Corners& c) {
  const Vertex &tl = v[c.topLeft], &tr = v[c.topRight], &br = v[c.bottomRight], &bl = v[c.bottomLeft];
  return Near(tl.uv + br.uv, tr.uv + bl.uv, kSameUv) && OneColour(v, c);
}

bool RectangleSplit::Copyable(const std::vector<Vertex>& v, const Corners& c) {
  const Vertex &tl = v[c.topLeft], &tr = v[c.topRight], &br = v[c.bottomRight], &bl = v[c.bottomLeft];
  auto same = [](float a, float b) { return std::abs(a - b) < kSameUv; };
  return same(tl.uv.y, tr.uv.y) && same(bl.uv.y, br.uv.y) && same(tl.uv.x, bl.uv.x) && same(tr.uv.x, br.uv.x);
}

void RectangleSplit::Apart(std::vector<Vertex>& vertices, uint32_t* six) {
  for (int k = 3; k < 6; ++k) {
    if (std::find(six, six + 3, six[k]) == six + 3) continue;
    const Vertex corner = vertices[six[k]];
    vertices.push_back(corner);
    six[k] = static_cast<uint32_t>(vertices.size() - 1);
  }
}

void RectangleSplit::AlongTheFallingDiagonal(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
  for (size_t i = 0; i + 6 <= indices.size(); i += 6) {
    uint32_t* six = &indices[i];
    Corners c;
    if (!Upright(vertices, six, c) || !OneColour(vertices, c)) continue;
    if (!Copyable(vertices, c)) {
      Apart(vertices, six);
      continue;
    }
    auto inFirst = [six](int corner) { return std::find(six, six + 3, static_cast<uint32_t>(corner)) != six + 3; };
    bool rising = inFirst(c.topRight) && inFirst(c.bottomLeft);
    if (!rising || !Plain(vertices, c)) continue;
    const uint32_t tl = c.topLeft, tr = c.topRight, br = c.bottomRight, bl = c.bottomLeft;
    const uint32_t falling[6] = {tl, tr, br, tl, br, bl};
    std::copy(falling, falling + 6, six);
  }
}

}  // namespace platform
