#include "platform/ui/RadialFill.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace platform {
namespace {

struct Sweep {
  glm::vec2 centre;  // 0..1 across the rectangle
  float lowDegrees;  // the covered range of directions starts here...
  float turn;        // ...and spans this much
};

Sweep SweepFor(int turnDegrees, int origin) {
  origin = std::clamp(origin, 0, 3);
  if (turnDegrees == 90) {
    static constexpr Sweep kCorners[4] = {
        {{0, 0}, 0, 90}, {{0, 1}, -90, 90}, {{1, 1}, 180, 90}, {{1, 0}, 90, 90}};  // BL, TL, TR, BR
    return kCorners[origin];
  }
  if (turnDegrees == 180) {
    static constexpr Sweep kEdges[4] = {
        {{0.5f, 0}, 0, 180}, {{0, 0.5f}, -90, 180}, {{0.5f, 1}, -180, 180}, {{1, 0.5f}, 90, 180}};  // B, L, T, R
    return kEdges[origin];
  }
  static constexpr float kStarts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  return {{0.5f, 0.5f}, kStarts[origin], 360};
}

// How far along the sweep a direction lies, 0..360.
float Along(float degrees, float start, float sign) {
  float d = std::fmod((degrees - start) * sign, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

}  // namespace

void RadialFill::Build(UIMesh& mesh, const Rect& area, const Rect& uv, Color color, int turnDegrees, int origin,
                       bool clockwise, float amount) {
  if (!(amount > 0.0f)) return;  // nothing, or not a number
  amount = std::min(amount, 1.0f);
  Sweep sweep = SweepFor(turnDegrees, origin);
  // Fill space: the centre at the origin, each side stretched so that it reaches 1.
  glm::vec2 stretch(sweep.centre.x == 0.5f ? 2.0f : 1.0f, sweep.centre.y == 0.5f ? 2.0f : 1.0f);
  glm::vec2 lo = (glm::vec2(0.0f) - sweep.centre) * stretch;
  glm::vec2 hi = (glm::vec2(1.0f) - sweep.centre) * stretch;
  float sign = clockwise ? -1.0f : 1.0f;
  float start = clockwise ? sweep.lowDegrees + sweep.turn : sweep.lowDegrees;
  float span = sweep.turn * amount;

  auto onEdge = [&](float degrees) {
    glm::vec2 dir(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    float t = 1e9f;
    for (int a = 0; a < 2; ++a) {
      if (dir[a] > 1e-6f) t = std::min(t, hi[a] / dir[a]);
      if (dir[a] < -1e-6f) t = std::min(t, lo[a] / dir[a]);
    }
    return dir * t;
  };
  std::vector<glm::vec2> rim{onEdge(start)};
  std::vector<std::pair<float, glm::vec2>> corners;
  for (glm::vec2 c : {lo, glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)}) {
    if (glm::length(c) < 1e-6f) continue;  // the centre itself when it is a corner
    float along = Along(glm::degrees(std::atan2(c.y, c.x)), start, sign);
    if (along > 1e-4f && along < span - 1e-4f) corners.emplace_back(along, c);
  }
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [along, c] : corners) rim.push_back(c);
  rim.push_back(onEdge(start + sign * span));

  auto vertex = [&](glm::vec2 fill) {
    glm::vec2 n = sweep.centre + fill / stretch;
    return MeshVertex{{area.PointAt(n), 0.0f}, color, uv.PointAt(n)};
  };
  uint32_t centre = mesh.AddVert(vertex({0, 0}));
  uint32_t previous = mesh.AddVert(vertex(rim[0]));
  for (size_t i = 1; i < rim.size(); ++i) {
    uint32_t next = mesh.AddVert(vertex(rim[i]));
    mesh.AddTriangle(centre, previous, next);
    previous = next;
  }
}

}  // namespace platform
