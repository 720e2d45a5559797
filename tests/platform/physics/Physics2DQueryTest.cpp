/*
 * Checks the 2D physics queries (point overlaps, rays and bounds) and the cutting of polygons into
 * triangles, using colliders on game objects. The fixture adds a Physics2DWorld to a test world,
 * and its helper builds an object with one box collider. No test steps the simulation, so a query
 * has to see moves, field changes and switches made just before it. Where several colliders lie
 * under a point, the smaller z is nearer the camera and answers first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Physics2DWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "support/TestWorld.h"

using platform::BoxCollider2D;
using platform::CircleCollider2D;
using platform::Collider2D;
using platform::GameObject;
using platform::LayerMask;
using platform::Physics2D;

namespace {

class Physics2DQuery : public ::testing::Test {
 protected:
  // The physics is added before any collider exists; CollidersMadeBeforeThePhysicsJoinIt covers
  // the opposite order.
  Physics2DQuery() { world.engine().AddSystem(std::make_shared<platform::Physics2DWorld>()); }

  // The size is the full width and height around the position: {1, 1} at the origin covers -0.5 to
  // 0.5 on both axes.
  BoxCollider2D& Box(const std::string& name, glm::vec3 position, glm::vec2 size = {1, 1}, int layer = 0) {
    GameObject& go = GameObject::Create(name);
    go.layer = layer;
    go.transform().SetPosition(position);
    auto& box = go.AddComponent<BoxCollider2D>();
    box.size = size;
    return box;
  }

  static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (Collider2D* c : colliders) names.push_back(c->gameObject().name);
    return names;
  }

  support::TestWorld world;
};

}  // namespace

TEST_F(Physics2DQuery, TheLayerMaskPicksOneOfTwoOverlappingColliders) {
  LayerMask::SetLayerName(8, "Clues");
  LayerMask::SetLayerName(9, "Decor");
  // The point (0.1, 0.1) lies in both boxes: Clue covers -0.5 to 0.5 on each axis, and Table -0.8
  // to 1.2 in x and -1 to 1 in y. Table has the smaller z, so it wins when both layers are asked
  // for.
  Box("Clue", {0, 0, 0}, {1, 1}, 8);
  Box("Table", {0.2f, 0, -1}, {2, 2}, 9);

  Collider2D* clue = Physics2D::OverlapPoint({0.1f, 0.1f}, LayerMask::GetMask("Clues"));
  Collider2D* table = Physics2D::OverlapPoint({0.1f, 0.1f}, LayerMask::GetMask("Decor"));
  ASSERT_NE(clue, nullptr);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(clue->gameObject().name, "Clue");
  EXPECT_EQ(table->gameObject().name, "Table");
  EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}, LayerMask::GetMask("Clues", "Decor"))->gameObject().name, "Table")
      << "with both layers the one nearer the camera answers";
  // No layer has this name, so the mask matches no collider.
  EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}, LayerMask::GetMask("Nowhere")), nullptr);
}

TEST_F(Physics2DQuery, TopmostIsNearestTheCameraThenTheLastCreated) {
  Box("Back", {0, 0, 2});
  Box("FrontFirst", {0, 0, -1});
  Box("Middle", {0, 0, 0});
  Box("FrontLast", {0, 0, -1});
  // FrontFirst and FrontLast share z = -1, so the one created later comes first; the others follow
  // by rising z.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})),
            (std::vector<std::string>{"FrontLast", "FrontFirst", "Middle", "Back"}));
}

TEST_F(Physics2DQuery, AZeroDirectionRayAnswersTheTopmostColliderAtThePoint) {
  Box("Under", {0, 0, 1});
  BoxCollider2D& over = Box("Over", {0, 0, 0});
  // Without a direction the ray becomes a point test: the length of 100 plays no part, the hit
  // point is the origin of the ray, and the distance is 0.
  platform::RaycastHit2D hit = Physics2D::Raycast({0.3f, -0.2f}, {0, 0}, 100.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider.get(), &over);
  EXPECT_EQ(hit.transform.get(), &over.transform());
  EXPECT_EQ(hit.point, glm::vec2(0.3f, -0.2f));
  EXPECT_FLOAT_EQ(hit.distance, 0.0f);
  EXPECT_FALSE(Physics2D::Raycast({3, 3}, {0, 0}, 100.0f)) << "nothing under an empty point";
}

TEST_F(Physics2DQuery, ARayAlongADirectionStopsAtTheFirstShape) {
  Box("Far", {8, 0, 0});
  Box("Near", {5, 0, 0});
  // The direction has length 2, yet distances are in world units: the left side of Near is at 5 -
  // 0.5 = 4.5, and that is the distance, not 2.25. Far was created first, so the nearer shape wins
  // whatever the order of creation.
  platform::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name, "Near");
  EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 4.0f)) << "too short to reach it";
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
}

TEST_F(Physics2DQuery, DefaultLayersLeaveOutIgnoreRaycast) {
  Box("Hidden", {0, 0, 0}, {1, 1}, LayerMask::NameToLayer("Ignore Raycast"));
  // A call without a mask leaves this layer out; AllLayers has to be passed to find the collider.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({0, 0}, Physics2D::AllLayers), nullptr);
}

TEST_F(Physics2DQuery, ShapesFollowTheirTransformsTurnAndScale) {
  BoxCollider2D& bar = Box("Bar", {0, 0, 0}, {2, 0.5f});
  bar.transform().SetEulerAngles({0, 0, 90});
  bar.transform().SetLocalScale({2, 1, 1});
  // 2 x 0.5 scaled to 4 x 0.5, turned upright: x in [-0.25, 0.25], y in [-2, 2].
  EXPECT_EQ(Physics2D::OverlapPoint({0, 1.9f}), &bar);
  EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}), nullptr);
  platform::Bounds b = bar.bounds();
  // Bounds enclose the shape after its turn, so the long side is now the height.
  EXPECT_NEAR(b.size.x, 0.5f, 1e-4f);
  EXPECT_NEAR(b.size.y, 4.0f, 1e-4f);

  GameObject& parent = GameObject::Create("Parent");
  BoxCollider2D& child = Box("Child", {0, 0, 0});
  // Both objects are at the origin when they are joined, so moving the parent to x = 10 takes the
  // child there too.
  child.transform().SetParent(&parent.transform());
  parent.transform().SetPosition({10, 0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), &child) << "moved with its parent, found in the same frame";
  // The child covered this point before the move. Getting the bar shows that its old place has
  // been given up.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0.4f}), &bar);
}

TEST_F(Physics2DQuery, BoundsAreTheWorldBoxAtTheObjectsDepth) {
  GameObject& go = GameObject::Create("Coin");
  go.transform().SetPosition({1, 2, -3});
  go.transform().SetLocalScale({2, 3, 1});
  auto& circle = go.AddComponent<CircleCollider2D>();
  circle.radius = 0.5f;
  circle.offset = {1, 0};
  platform::Bounds b = circle.bounds();
  // Offset scaled to (2, 0); radius scaled by the larger factor, 3.
  EXPECT_NEAR(b.center.x, 3.0f, 1e-4f);
  EXPECT_NEAR(b.center.y, 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(b.center.z, -3.0f);
  // A circle stays a circle under uneven scale: the radius is 0.5 x 3 = 1.5, so the box is 3 by 3.
  EXPECT_NEAR(b.size.x, 3.0f, 1e-4f);
  EXPECT_NEAR(b.size.y, 3.0f, 1e-4f);
  EXPECT_FLOAT_EQ(b.size.z, 0.0f);

  circle.SetEnabled(false);
  EXPECT_EQ(circle.bounds(), platform::Bounds{}) << "a collider out of the physics has no bounds";
}

TEST_F(Physics2DQuery, SwitchedOffOrInactiveCollidersAreNotFound) {
  BoxCollider2D& off = Box("Off", {0, 0, 0});
  BoxCollider2D& hidden = Box("Hidden", {3, 0, 0});
  // Two separate ways out of the physics: switching off the component, and making its whole object
  // inactive.
  off.SetEnabled(false);
  hidden.gameObject().SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
  hidden.gameObject().SetActive(true);
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), &hidden);
  EXPECT_FALSE(off.OverlapPoint({0, 0}));
  EXPECT_TRUE(hidden.OverlapPoint({3.4f, 0.4f}));
}

TEST_F(Physics2DQuery, ChangedFieldsReshapeTheCollider) {
  BoxCollider2D& box = Box("Box", {0, 0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), nullptr);
  // Only the field is written, with no call to tell the physics, so the next query has to notice.
  // At width 4 the box reaches x = 2 and holds 1.5; the offset of -2 then moves it to -4 to 0, and
  // 1.5 is outside again.
  box.size = {4, 1};
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), &box);
  box.offset = {-2, 0};
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), nullptr);
}

TEST_F(Physics2DQuery, AConcaveOutlineLeavesItsNotchEmpty) {
  GameObject& go = GameObject::Create("Ell");
  auto& ell = go.AddComponent<platform::PolygonCollider2D>();
  // A 2 by 2 square without its upper right quarter, so (1.5, 1.5) is within the bounds but
  // outside the shape.
  ell.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1.5f}), &ell);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), &ell);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
  ell.transform().SetLocalScale({-1, 1, 1});  // mirrored: the winding flips
  EXPECT_EQ(Physics2D::OverlapPoint({-1.5f, 0.5f}), &ell);
  EXPECT_EQ(Physics2D::OverlapPoint({-1.5f, 1.5f}), nullptr);
}

// Uses no fixture, because the collider has to exist before the physics is added. Until then a
// query answers null rather than failing.
TEST(Physics2DWorld, CollidersMadeBeforeThePhysicsJoinIt) {
  support::TestWorld late;
  GameObject& go = GameObject::Create("Early");
  auto& box = go.AddComponent<BoxCollider2D>();
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << "no 2D physics running yet";
  late.engine().AddSystem(std::make_shared<platform::Physics2DWorld>());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &box);
}

TEST(PolygonTriangulation, CutsOutlinesOfEitherWindingIntoTheirArea) {
  struct Case {
    std::vector<glm::vec2> outline;
    float area;
  };
  // The last outline has no area. Since each triangle must have a positive area and the sum must
  // be about 0, it should give no triangles.
  std::vector<Case> cases = {
      {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f},
      {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}, 1.0f},                  // clockwise
      {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0f},  // concave L
      {{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 2}}, 4.0f},  // a flat corner, a repeat
      {{{0, 0}, {2, 0}, {1, 0}}, 0.0f},                          // no area at all
  };
  for (const Case& c : cases) {
    auto triangles = platform::PolygonCollider2D::Triangulate(c.outline);
    // The triangles together must cover as much as the outline, so a lost or an extra piece shows
    // up in the sum.
    float area = 0;
    for (const auto& t : triangles) {
      // The cross product of two sides is twice the signed area, positive when the corners run
      // counter-clockwise. For (0,0), (1,0), (1,1) it is 1 x 1 - 0 x 1 = 1, an area of 0.5.
      float twice = (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x);
      EXPECT_GT(twice, 0.0f) << "counter-clockwise, never flat";
      area += twice * 0.5f;
    }
    EXPECT_NEAR(area, c.area, 1e-5f);
  }
}
