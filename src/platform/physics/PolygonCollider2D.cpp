#include "platform/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform {
namespace {

float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<glm::vec2>& p) {
  float twice = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const glm::vec2& a = p[i];
    const glm::vec2& b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  // Edges count as inside, so a corner lying on an ear's edge keeps that ear from being cut.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

std::vector<glm::vec2> WithoutRepeats(std::vector<glm::vec2> outline) {
  std::vector<glm::vec2> out;
  for (const glm::vec2& p : outline) {
    if (out.empty() || out.back() != p) out.push_back(p);
  }
  while (out.size() > 1 && out.front() == out.back()) out.pop_back();
  return out;
}

// Whether the corner at ring[i] can be cut off as a triangle holding no other corner.
bool IsEar(const std::vector<glm::vec2>& p, const std::vector<size_t>& ring, size_t i) {
  size_t n = ring.size();
  glm::vec2 a = p[ring[(i + n - 1) % n]];
  glm::vec2 b = p[ring[i]];
  glm::vec2 c = p[ring[(i + 1) % n]];
  if (Cross(a, b, c) <= 0) return false;  // reflex or flat corner
  for (size_t k = 0; k < n; ++k) {
    if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
    glm::vec2 q = p[ring[k]];
    if (q == a || q == b || q == c) continue;
    if (InTriangle(q, a, b, c)) return false;
  }
  return true;
}

// The corner whose removal changes the outline least: used when no ear is left (a flat
// or self-touching outline), so the cutting always ends.
size_t FlattestCorner(const std::vector<glm::vec2>& p, const std::vector<size_t>& ring) {
  size_t n = ring.size();
  size_t best = 0;
  float bestArea = INFINITY;
  for (size_t i = 0; i < n; ++i) {
    float area = std::abs(Cross(p[ring[(i + n - 1) % n]], p[ring[i]], p[ring[(i + 1) % n]]));
    if (area < bestArea) {
      bestArea = area;
      best = i;
    }
  }
  return best;
}

}  // namespace

std::vector<std::array<glm::vec2, 3>> PolygonCollider2D::Triangulate(std::vector<glm::vec2> outline) {
  std::vector<glm::vec2> p = WithoutRepeats(std::move(outline));
  std::vector<std::array<glm::vec2, 3>> triangles;
  if (p.size() < 3) return triangles;
  if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
  std::vector<size_t> ring(p.size());
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
  while (ring.size() > 3) {
    size_t n = ring.size();
    size_t ear = n;
    for (size_t i = 0; i < n && ear == n; ++i) {
      if (IsEar(p, ring, i)) ear = i;
    }
    if (ear == n) {
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(FlattestCorner(p, ring)));
      continue;
    }
    triangles.push_back({p[ring[(ear + n - 1) % n]], p[ring[ear]], p[ring[(ear + 1) % n]]});
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  if (Cross(p[ring[0]], p[ring[1]], p[ring[2]]) > 0) triangles.push_back({p[ring[0]], p[ring[1]], p[ring[2]]});
  return triangles;
}

void PolygonCollider2D::BuildShapes(glm::vec2 scale, ShapeSink& sink) const {
  std::vector<glm::vec2> scaled;
  scaled.reserve(points.size());
  for (const glm::vec2& p : points) scaled.push_back((p + offset) * scale);
  for (const auto& t : Triangulate(std::move(scaled))) sink.AddConvex({t[0], t[1], t[2]});
}

void PolygonCollider2D::AppendShapeKey(std::vector<float>& key) const {
  for (const glm::vec2& p : points) {
    key.push_back(p.x);
    key.push_back(p.y);
  }
}

}  // namespace platform
