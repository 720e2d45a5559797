// The spline component: points at fractions of its length measured along the curve, open
// and closed, placed by its object's transform.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Spline.h"
#include "platform/core/Transform.h"
#include "support/TestEngine.h"

namespace {

using platform::BezierKnot;
using platform::Spline;

// A straight curve's handles a third of the way along it.
BezierKnot Straight(glm::vec3 at, glm::vec3 previous, glm::vec3 next) {
  return {at, (previous - at) / 3.0f, (next - at) / 3.0f};
}

// A circle of radius r round the origin from four quarter arcs (the usual handle length).
std::vector<BezierKnot> Circle(float r) {
  const float h = r * 0.5522847f;
  return {{{r, 0, 0}, {0, -h, 0}, {0, h, 0}},
          {{0, r, 0}, {h, 0, 0}, {-h, 0, 0}},
          {{-r, 0, 0}, {0, h, 0}, {0, -h, 0}},
          {{0, -r, 0}, {-h, 0, 0}, {h, 0, 0}}};
}

class SplineTest : public testing::Test {
 protected:
  Spline& Make() { return platform::GameObject::Create("Path").AddComponent<Spline>(); }
  support::TestEngine world;
};

TEST_F(SplineTest, EqualStepsCoverEqualDistancesAlongUnevenStraightCurves) {
  // 1 unit up, then 3 units right: a quarter of the way lies on the first curve's end.
  Spline& spline = Make();
  const glm::vec3 a{0, 0, 0}, b{0, 1, 0}, c{3, 1, 0};
  spline.SetKnots({Straight(a, a, b), Straight(b, a, c), Straight(c, b, c)});
  EXPECT_NEAR(spline.GetLength(), 4.0f, 1e-4f);
  struct Case {
    float t;
    glm::vec3 point;
  };
  const Case cases[] = {{0.0f, a},         {0.125f, {0, 0.5f, 0}}, {0.25f, b},
                        {0.5f, {1, 1, 0}}, {0.875f, {2.5f, 1, 0}}, {1.0f, c}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.t);
    const glm::vec3 at = spline.EvaluateLocalPosition(k.t);
    EXPECT_NEAR(at.x, k.point.x, 1e-3f);
    EXPECT_NEAR(at.y, k.point.y, 1e-3f);
  }
}

TEST_F(SplineTest, AClosedCircleIsWalkedAtAnEvenPaceAndComesBackToItsStart) {
  Spline& spline = Make();
  const float r = 2.0f;
  spline.SetKnots(Circle(r), true);
  EXPECT_NEAR(spline.GetLength(), 2.0f * glm::pi<float>() * r, 0.01f);
  // The fraction t lies at the angle 2 pi t: the arc-length pace, whatever the curves' own
  // parameter does between the knots.
  for (int i = 0; i <= 16; ++i) {
    const float t = static_cast<float>(i) / 16.0f;
    SCOPED_TRACE(t);
    const glm::vec3 at = spline.EvaluateLocalPosition(t);
    const float angle = 2.0f * glm::pi<float>() * t;
    EXPECT_NEAR(glm::length(at), r, 0.005f);
    EXPECT_NEAR(at.x, r * std::cos(angle), 0.01f);
    EXPECT_NEAR(at.y, r * std::sin(angle), 0.01f);
  }
}

TEST_F(SplineTest, SmallStepsAlongACurveAreAllTheSameLength) {
  // A bent curve whose own parameter runs very unevenly: its handles are of unequal length.
  Spline& spline = Make();
  spline.SetKnots({{{0, 0, 0}, {0, 0, 0}, {4, 0, 0}}, {{1, 3, 0}, {0, -0.2f, 0}, {0, 0, 0}}});
  const int steps = 333;
  const float expected = spline.GetLength() / steps;
  for (int i = 0; i < steps; ++i) {
    const float step = glm::distance(spline.EvaluateLocalPosition(static_cast<float>(i) / steps),
                                     spline.EvaluateLocalPosition(static_cast<float>(i + 1) / steps));
    ASSERT_NEAR(step, expected, expected * 0.02f) << "step " << i;
  }
}

TEST_F(SplineTest, TheWorldPointFollowsTheObjectAndFractionsOutsideAreHeldAtTheEnds) {
  Spline& spline = Make();
  const glm::vec3 a{0, 0, 0}, b{2, 0, 0};
  spline.SetKnots({Straight(a, a, b), Straight(b, a, b)});
  spline.transform().SetPosition({1.0f, -1.0f, 5.0f});
  spline.transform().SetLocalScale(glm::vec3(3.0f));
  EXPECT_NEAR(glm::distance(spline.EvaluatePosition(0.5f), glm::vec3(4.0f, -1.0f, 5.0f)), 0.0f, 1e-4f);
  EXPECT_EQ(spline.EvaluatePosition(-1.0f), glm::vec3(1.0f, -1.0f, 5.0f));
  EXPECT_EQ(spline.EvaluatePosition(2.0f), glm::vec3(7.0f, -1.0f, 5.0f));
}

TEST_F(SplineTest, WithoutACurveTheOnlyKnotOrTheOriginIsThePath) {
  Spline& spline = Make();
  spline.transform().SetPosition({1.0f, 2.0f, 0.0f});
  EXPECT_EQ(spline.EvaluatePosition(0.5f), glm::vec3(1.0f, 2.0f, 0.0f));
  EXPECT_FLOAT_EQ(spline.GetLength(), 0.0f);
  spline.AddKnot({{0.5f, 0.0f, 0.0f}});
  EXPECT_EQ(spline.EvaluatePosition(0.7f), glm::vec3(1.5f, 2.0f, 0.0f));
  // A knot added later is measured afresh.
  spline.AddKnot({{0.5f, 4.0f, 0.0f}});
  EXPECT_NEAR(spline.GetLength(), 4.0f, 1e-4f);
  EXPECT_NEAR(spline.EvaluateLocalPosition(0.5f).y, 2.0f, 1e-3f);
}

}  // namespace
