#include "platform/render/LineStrip.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

namespace platform {
namespace {

constexpr float kHair = 1e-6f;
constexpr float kMaxMitre = 4.0f;
constexpr float kPi = 3.14159265358979f;

// The indices of the two corners a band segment starts or ends on.
struct Pair {
  uint32_t left = 0;
  uint32_t right = 0;
};

struct Joint {
  Pair in;   // where the segment arriving at the point ends
  Pair out;  // where the segment leaving it starts
};

class Builder {
 public:
  Builder(const LineStripStyle& style, std::vector<MeshVertex>& vertices, std::vector<uint32_t>& indices)
      : m_style(style), m_vertices(vertices), m_indices(indices) {}

  // One point of the line: arriving along `in`, leaving along `out` (either may be absent).
  Joint At(const glm::vec3& p, std::optional<glm::vec3> in, std::optional<glm::vec3> out, float t, float u) {
    m_halfWidth = std::max(0.0f, m_style.width(t)) * 0.5f;
    m_color = m_style.color(t);
    m_point = p;
    m_u = u;
    if (!in || !out) return End(in ? *in : *out, !in);
    return Turn(*in, *out);
  }

  // A copy of a corner further along the line (the loop's closing point).
  uint32_t Again(uint32_t corner, float u) {
    MeshVertex copy = m_vertices[corner];
    copy.uv.x = u;
    m_vertices.push_back(copy);
    return static_cast<uint32_t>(m_vertices.size() - 1);
  }

  void Segment(const Pair& from, const Pair& to) {
    Triangle(from.left, to.left, to.right);
    Triangle(to.right, from.right, from.left);
  }

 private:
  glm::vec3 Normal(const glm::vec3& direction) const {
    glm::vec3 n = glm::cross(m_style.viewDirection, direction);
    float length = glm::length(n);
    if (length >= kHair) return n / length;
    // Seen end on, any side will do.
    glm::vec3 across = std::abs(direction.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(direction, across));
  }

  uint32_t Add(const glm::vec3& offset, float v) {
    m_vertices.push_back({m_point + offset * m_halfWidth, m_color, {m_u, v}});
    return static_cast<uint32_t>(m_vertices.size() - 1);
  }

  void Triangle(uint32_t a, uint32_t b, uint32_t c) { m_indices.insert(m_indices.end(), {a, b, c}); }

  // A fan around the point from `first` to `last` through `count` corners between them
  // (unit offsets); `sweep` maps 0..1 along it to an offset and a V.
  template <class Sweep>
  void Fan(uint32_t first, uint32_t last, int count, Sweep sweep) {
    uint32_t centre = Add(glm::vec3(0.0f), 0.5f);
    uint32_t previous = first;
    for (int k = 1; k <= count; ++k) {
      auto [offset, v] = sweep(static_cast<float>(k) / static_cast<float>(count + 1));
      uint32_t next = Add(offset, v);
      Triangle(centre, previous, next);
      previous = next;
    }
    Triangle(centre, previous, last);
  }

  // An end of an open line, rounded back (the start) or forward (the end) by the caps.
  Joint End(const glm::vec3& direction, bool start) {
    glm::vec3 n = Normal(direction);
    Pair pair{Add(n, 1.0f), Add(-n, 0.0f)};
    if (m_style.capVertices > 0) {
      glm::vec3 away = start ? -direction : direction;
      Fan(pair.left, pair.right, m_style.capVertices, [&](float s) {
        float angle = s * kPi;
        return std::pair{n * std::cos(angle) + away * std::sin(angle), 1.0f - s};
      });
    }
    return {pair, pair};
  }

  Joint Turn(const glm::vec3& in, const glm::vec3& out) {
    glm::vec3 nIn = Normal(in);
    glm::vec3 nOut = Normal(out);
    glm::vec3 sum = nIn + nOut;
    glm::vec3 mitre = glm::length(sum) < kHair ? nIn : glm::normalize(sum);
    float reach = 1.0f / std::max(glm::dot(mitre, nIn), 1.0f / kMaxMitre);
    float bend = glm::dot(nIn, out);  // > 0: the line turns towards its left side
    bool rounded = m_style.cornerVertices > 0 && glm::dot(nIn, nOut) < 1.0f - 1e-4f;
    if (!rounded) {
      Pair pair{Add(mitre * reach, 1.0f), Add(-mitre * reach, 0.0f)};
      return {pair, pair};
    }
    // The inner side meets at the mitre; the outer side sweeps round the point.
    bool outerRight = bend > 0.0f;
    float side = outerRight ? -1.0f : 1.0f;
    float v = outerRight ? 0.0f : 1.0f;
    uint32_t inner = Add(-side * mitre * reach, 1.0f - v);
    glm::vec3 from = side * nIn;
    glm::vec3 to = side * nOut;
    uint32_t first = Add(from, v);
    uint32_t last = Add(to, v);
    float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    uint32_t previous = first;
    for (int k = 1; k <= m_style.cornerVertices; ++k) {
      float s = static_cast<float>(k) / static_cast<float>(m_style.cornerVertices + 1);
      glm::vec3 offset = (std::sin((1.0f - s) * angle) * from + std::sin(s * angle) * to) / std::sin(angle);
      uint32_t next = Add(offset, v);
      Triangle(inner, previous, next);
      previous = next;
    }
    Triangle(inner, previous, last);
    if (outerRight) return {{inner, first}, {inner, last}};
    return {{first, inner}, {last, inner}};
  }

  const LineStripStyle& m_style;
  std::vector<MeshVertex>& m_vertices;
  std::vector<uint32_t>& m_indices;
  glm::vec3 m_point{0.0f};
  float m_halfWidth = 0.0f;
  Color m_color;
  float m_u = 0.0f;
};

}  // namespace

void LineStrip::Build(std::span<const glm::vec3> points, const LineStripStyle& style, std::vector<MeshVertex>& vertices,
                      std::vector<uint32_t>& indices) {
  vertices.clear();
  indices.clear();
  std::vector<glm::vec3> p;
  for (const glm::vec3& point : points) {
    if (p.empty() || glm::distance(p.back(), point) > kHair) p.push_back(point);
  }
  if (style.loop && p.size() > 2 && glm::distance(p.back(), p.front()) <= kHair) p.pop_back();
  if (p.size() < 2) return;
  const size_t n = p.size();
  const bool loop = style.loop && n > 2;
  const size_t segments = loop ? n : n - 1;

  std::vector<float> along(segments + 1, 0.0f);
  for (size_t i = 1; i <= segments; ++i) along[i] = along[i - 1] + glm::distance(p[i - 1], p[i % n]);
  const float total = along[segments];

  auto direction = [&](size_t from) { return glm::normalize(p[(from + 1) % n] - p[from % n]); };
  Builder builder(style, vertices, indices);
  std::vector<Joint> joints;
  joints.reserve(segments + 1);
  for (size_t k = 0; k <= segments; ++k) {
    std::optional<glm::vec3> in, out;
    if (k > 0) in = direction(k - 1);
    if (k < segments) out = direction(k);
    if (loop && k == 0) in = direction(n - 1);
    float t = total > 0.0f ? along[k] / total : 0.0f;
    float u = style.tileTexture ? along[k] : t;
    if (loop && k == segments) {
      // The loop's closing point is its first again, with U at the line's end.
      Pair closing{builder.Again(joints[0].in.left, u), builder.Again(joints[0].in.right, u)};
      joints.push_back({closing, closing});
      continue;
    }
    joints.push_back(builder.At(p[k], in, out, t, u));
  }
  for (size_t k = 0; k < segments; ++k) builder.Segment(joints[k].out, joints[k + 1].in);
}

}  // namespace platform
