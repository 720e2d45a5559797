#pragma once
// A rectangle of floats with y up (x, y is the bottom-left corner): UI rectangles, sprite
// areas in their texture, UV windows and camera viewports all use it.
#include <algorithm>

#include <glm/vec2.hpp>

namespace platform {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  static constexpr Rect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr glm::vec2 position() const { return {x, y}; }
  constexpr glm::vec2 size() const { return {width, height}; }
  constexpr glm::vec2 min() const { return {x, y}; }
  constexpr glm::vec2 max() const { return {x + width, y + height}; }
  constexpr glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Edges included, so a point on the border of a button still hits it.
  constexpr bool Contains(glm::vec2 p) const {
    return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax();
  }

  // The point at normalised coordinates (0..1 across each side).
  constexpr glm::vec2 PointAt(glm::vec2 normalised) const {
    return {x + width * normalised.x, y + height * normalised.y};
  }

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace platform
