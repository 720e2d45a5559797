#pragma once
// A path placed in the scene (the chalk outline a player traces): cubic Bezier curves
// joining knots, each knot with a handle in and a handle out (offsets from the knot), in
// its object's own space. A closed spline runs on from its last knot back to its first.
//
// A position along the spline is a fraction t of its whole length, 0 at the first knot and
// 1 at the end, measured along the curve (arc length, in the object's own space), so equal
// steps of t cover equal distances however the knots are spread.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform {

struct BezierKnot {
  glm::vec3 position{0.0f};
  glm::vec3 tangentIn{0.0f};   // the handle towards the curve before the knot
  glm::vec3 tangentOut{0.0f};  // the handle towards the curve after it
};

class Spline : public Component {
 public:
  const std::vector<BezierKnot>& knots() const { return m_knots; }
  bool closed() const { return m_closed; }
  void SetKnots(std::vector<BezierKnot> knots, bool closed = false);
  void AddKnot(const BezierKnot& knot);

  // The length along the curve, in the object's own space.
  float GetLength() const;
  // The point at fraction t (clamped to 0..1) of the length: in the object's own space, and
  // in the world. With no knot, the object's origin; with one, that knot.
  glm::vec3 EvaluateLocalPosition(float t) const;
  glm::vec3 EvaluatePosition(float t) const;

 private:
  // How finely each curve is measured, and how closely a point between two samples is found:
  // steps of a thousandth of an outline come out the same length to a hair.
  static constexpr int kSamplesPerCurve = 64;
  static constexpr int kRefineSteps = 12;  // halvings of the interval between two samples

  struct Sample {
    int curve = 0;
    float u = 0.0f;         // the curve's own parameter, 0..1
    float distance = 0.0f;  // from the spline's start
  };

  int CurveCount() const;
  glm::vec3 CurvePoint(int curve, float u) const;
  void Measure() const;

  std::vector<BezierKnot> m_knots;
  bool m_closed = false;
  mutable std::vector<Sample> m_samples;  // measured when first asked after a change
  mutable bool m_measured = false;
};

}  // namespace platform
