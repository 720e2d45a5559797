#include "platform/core/Spline.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/core/Transform.h"

namespace platform {

void Spline::SetKnots(std::vector<BezierKnot> knots, bool closed) {
  m_knots = std::move(knots);
  m_closed = closed;
  m_measured = false;
}

void Spline::AddKnot(const BezierKnot& knot) {
  m_knots.push_back(knot);
  m_measured = false;
}

int Spline::CurveCount() const {
  const int knots = static_cast<int>(m_knots.size());
  if (knots < 2) return 0;
  return m_closed ? knots : knots - 1;
}

glm::vec3 Spline::CurvePoint(int curve, float u) const {
  const BezierKnot& from = m_knots[static_cast<size_t>(curve)];
  const BezierKnot& to = m_knots[static_cast<size_t>(curve + 1) % m_knots.size()];
  const glm::vec3 p0 = from.position;
  const glm::vec3 p1 = from.position + from.tangentOut;
  const glm::vec3 p2 = to.position + to.tangentIn;
  const glm::vec3 p3 = to.position;
  const float v = 1.0f - u;
  return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

// A table of points along every curve with their distance from the start: a fraction of
// the length is found in it and the curve's parameter read between its two neighbours.
void Spline::Measure() const {
  m_samples.clear();
  m_measured = true;
  const int curves = CurveCount();
  if (curves == 0) return;
  m_samples.push_back({0, 0.0f, 0.0f});
  glm::vec3 last = CurvePoint(0, 0.0f);
  float distance = 0.0f;
  for (int curve = 0; curve < curves; ++curve) {
    for (int i = 1; i <= kSamplesPerCurve; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(kSamplesPerCurve);
      const glm::vec3 point = CurvePoint(curve, u);
      distance += glm::distance(last, point);
      last = point;
      m_samples.push_back({curve, u, distance});
    }
  }
}

float Spline::GetLength() const {
  if (!m_measured) Measure();
  return m_samples.empty() ? 0.0f : m_samples.back().distance;
}

glm::vec3 Spline::EvaluateLocalPosition(float t) const {
  if (m_knots.empty()) return glm::vec3(0.0f);
  if (CurveCount() == 0) return m_knots.front().position;
  const float length = GetLength();
  const float target = std::clamp(t, 0.0f, 1.0f) * length;
  // The first sample at or past the target, and the one before it.
  auto after = std::lower_bound(m_samples.begin(), m_samples.end(), target,
                                [](const Sample& sample, float d) { return sample.distance < d; });
  if (after == m_samples.begin()) return CurvePoint(0, 0.0f);
  if (after == m_samples.end() || target >= length) return CurvePoint(m_samples.back().curve, 1.0f);
  const Sample& before = *(after - 1);
  // Two samples of one curve, or the last of a curve (u = 1) and the first of the next.
  const int curve = after->curve;
  float low = before.curve == curve ? before.u : 0.0f;
  float high = after->u;
  // Between two samples the curve is as good as straight, but its parameter may run
  // unevenly: halve the interval until the point lies at the remaining distance from the
  // sample before.
  const glm::vec3 from = CurvePoint(curve, low);
  const float remaining = target - before.distance;
  for (int i = 0; i < kRefineSteps; ++i) {
    const float middle = (low + high) / 2.0f;
    if (glm::distance(from, CurvePoint(curve, middle)) < remaining) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return CurvePoint(curve, (low + high) / 2.0f);
}

glm::vec3 Spline::EvaluatePosition(float t) const { return transform().TransformPoint(EvaluateLocalPosition(t)); }

}  // namespace platform
