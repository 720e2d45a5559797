#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

using platform::GameObject;
using platform::Rect;
using platform::RectTransform;

namespace {

RectTransform& Make(const std::string& name, platform::Transform* parent = nullptr) {
  return static_cast<RectTransform&>(GameObject::CreateWith<RectTransform>(name, parent).transform());
}

// A 400 x 200 parent centred on the origin: its rectangle runs from (-200, -100) to (200, 100).
class RectTransformFixture : public ::testing::Test {
 protected:
  RectTransformFixture() : parent(Make("Parent")) { parent.SetSizeDelta({400, 200}); }

  support::TestWorld world;
  RectTransform& parent;
};

void ExpectVec(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct Placement {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  glm::vec2 localPosition;
  Rect rect;
};

}  // namespace

TEST_F(RectTransformFixture, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
  const Placement cases[] = {
      {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 30}, {10, 20}, {-25, -15, 50, 30}},
      {"bottom-left point", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {-195, -95}, {0, 0, 10, 10}},
      {"top-right point", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {10, 10}, {195, 95}, {-10, -10, 10, 10}},
      {"stretched over all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {-200, -100, 400, 200}},
      {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, {-10, -10}, {-180, -70, 360, 140}},
      {"top strip", {0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 50}, {-200, 100}, {0, -50, 400, 50}},
  };
  for (const Placement& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& rt = Make(c.name, &parent);
    rt.SetAnchorMin(c.anchorMin);
    rt.SetAnchorMax(c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetAnchoredPosition(c.anchored);
    rt.SetSizeDelta(c.sizeDelta);
    ExpectVec(glm::vec2(rt.localPosition()), c.localPosition);
    ExpectRect(rt.rect(), c.rect);
  }
}

TEST_F(RectTransformFixture, OffsetsAreTheCornersDistancesFromTheirAnchors) {
  RectTransform& rt = Make("Inset", &parent);
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  rt.SetOffsetMin({10, 20});
  rt.SetOffsetMax({-30, -40});
  auto corners = rt.GetWorldCorners();
  ExpectVec(glm::vec2(corners[0]), {-190, -80});
  ExpectVec(glm::vec2(corners[2]), {170, 60});
  ExpectVec(rt.offsetMin(), {10, 20});
  ExpectVec(rt.offsetMax(), {-30, -40});
}

TEST_F(RectTransformFixture, ChildrenFollowWhenTheParentIsResized) {
  RectTransform& stretched = Make("Stretched", &parent);
  stretched.SetAnchorMin({0, 0});
  stretched.SetAnchorMax({1, 1});
  stretched.SetSizeDelta({-20, -20});
  RectTransform& corner = Make("Corner", &stretched);
  corner.SetAnchorMin({1, 0});
  corner.SetAnchorMax({1, 0});
  corner.SetSizeDelta({10, 10});

  parent.SetSizeDelta({800, 400});

  ExpectRect(stretched.rect(), {-390, -190, 780, 380});
  ExpectVec(glm::vec2(corner.position()), {390, -190});  // the grandchild keeps to its parent's bottom-right corner
}

TEST_F(RectTransformFixture, MovingTheTransformMovesTheAnchoredPosition) {
  RectTransform& rt = Make("Moved", &parent);
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({0, 0});
  rt.SetLocalPosition({-150, -50, 3});
  ExpectVec(rt.anchoredPosition(), {50, 50});
  EXPECT_EQ(rt.anchoredPosition3D().z, 3.0f);

  parent.SetSizeDelta({600, 200});
  ExpectVec(glm::vec2(rt.localPosition()), {-250, -50});  // it keeps its offset from the anchor
}

TEST_F(RectTransformFixture, ReparentingKeepsTheWorldPositionOrTheAnchoredPosition) {
  RectTransform& other = Make("Other");
  other.SetSizeDelta({100, 100});
  other.SetPivot({0, 0});
  other.SetLocalPosition({1000, 0, 0});

  RectTransform& kept = Make("KeptInWorld", &parent);
  kept.SetAnchoredPosition({30, 40});
  kept.SetParent(&other, true);
  ExpectVec(glm::vec2(kept.position()), {30, 40});
  ExpectVec(kept.anchoredPosition(), {-1020, -10});

  RectTransform& laidOut = Make("KeptInLayout", &parent);
  laidOut.SetAnchoredPosition({30, 40});
  laidOut.SetParent(&other, false);
  ExpectVec(laidOut.anchoredPosition(), {30, 40});
  ExpectVec(glm::vec2(laidOut.position()), {1080, 90});  // placed by its anchors in the new parent
}

TEST_F(RectTransformFixture, ARectangleMadeUnderAnOffCentreParentTakesItsPlaceByItsAnchors) {
  parent.SetPivot({0, 0});  // the parent's rectangle now runs from (0, 0) to (400, 200)
  RectTransform& validated = Make("Validated", &parent);
  validated.Validate();  // what the canvas does each frame
  ExpectVec(glm::vec2(validated.localPosition()), {200, 100});

  RectTransform& scaled = Make("Scaled", &parent);
  scaled.SetLocalScale({2, 2, 1});  // touching the plain transform does not adopt the unplaced position
  ExpectVec(glm::vec2(scaled.localPosition()), {200, 100});
  ExpectVec(scaled.anchoredPosition(), {0, 0});
}

TEST_F(RectTransformFixture, InsetFromAnEdgePinsTheRectangleThere) {
  RectTransform& rt = Make("Pinned", &parent);
  rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
  rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 40);
  auto corners = rt.GetWorldCorners();
  ExpectVec(glm::vec2(corners[1]), {-180, 90});  // top-left corner
  ExpectVec(glm::vec2(corners[3]), {-140, 60});  // bottom-right corner
}
