#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

using platform::BoxCollider;
using platform::GameObject;
using platform::Physics;
using platform::RaycastHit;
using platform::SphereCollider;

namespace {

class PhysicsRaycast : public ::testing::Test {
 protected:
  static BoxCollider& Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f)) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    auto& box = go.AddComponent<BoxCollider>();
    box.size = size;
    return box;
  }

  static SphereCollider& Ball(const std::string& name, glm::vec3 position, float radius) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    auto& ball = go.AddComponent<SphereCollider>();
    ball.radius = radius;
    return ball;
  }

  support::TestWorld world;
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST_F(PhysicsRaycast, TheNearestOfTwoBoxesAnswers) {
  Box("Far", {0, 0, 10});
  BoxCollider& near = Box("Near", {0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 3}, hit));
  EXPECT_EQ(hit.collider.get(), &near);
  EXPECT_EQ(hit.transform.get(), &near.transform());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  ExpectNear(hit.point, {0, 0, 4.5f});
  ExpectNear(hit.normal, {0, 0, -1});
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f)) << "stops short of both";
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1})) << "both lie behind";
}

TEST_F(PhysicsRaycast, ATurnedBoxIsHitOnItsTurnedFace) {
  BoxCollider& plate = Box("Plate", {0, 0, 5}, {2, 2, 0.2f});
  plate.transform().SetEulerAngles({0, 45, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  float s = std::sqrt(0.5f);
  EXPECT_NEAR(hit.distance, 5.0f - 0.1f / s, 1e-4f);
  ExpectNear(hit.normal, {-s, 0, -s});
  EXPECT_FALSE(Physics::Raycast({1.5f, 0, 0}, {0, 0, 1})) << "the turned plate is narrower seen from the front";
}

TEST_F(PhysicsRaycast, ScaleAndParentsShapeTheColliders) {
  BoxCollider& stretched = Box("Stretched", {0, 0, 10});
  stretched.transform().SetLocalScale({1, 1, 4});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);

  GameObject& pivot = GameObject::Create("Pivot");
  BoxCollider& child = Box("Child", {0, 0, 0});
  child.transform().SetParent(&pivot.transform());
  child.transform().SetLocalPosition({0, 0, 3});
  pivot.transform().SetEulerAngles({0, 90, 0});  // carries the child to x = 3
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider.get(), &child);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
}

TEST_F(PhysicsRaycast, ASphereKeepsItsRoundnessUnderScale) {
  SphereCollider& ball = Ball("Ball", {0, 0, 3}, 0.5f);
  ball.transform().SetLocalScale({1, 2, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
  ExpectNear(hit.normal, {0, 0, -1});
}

TEST_F(PhysicsRaycast, ALineFromInsideAColliderLooksPastIt) {
  // The close-up camera's own collider holds the start of its line to the trace.
  SphereCollider& camera = Ball("Camera", {0, 0, -10}, 1.0f);
  BoxCollider& glass = Box("Glass", {0, 0, 0}, {2, 2, 2});
  glm::vec3 traceFront{0, 0, -1.01f};
  glm::vec3 traceBack{0, 0, 1.01f};
  EXPECT_FALSE(Physics::Linecast(camera.transform().position(), traceFront)) << "nothing between camera and trace";
  RaycastHit hit;
  ASSERT_TRUE(Physics::Linecast(camera.transform().position(), traceBack, hit));
  EXPECT_EQ(hit.collider.get(), &glass) << "the glass hides a trace on its far side";

  ASSERT_TRUE(Physics::Raycast({0, 0, 0.5f}, {0, 0, -1}, hit)) << "a ray out of the glass";
  EXPECT_EQ(hit.collider.get(), &camera);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
}

TEST_F(PhysicsRaycast, MasksAndSwitchedOffCollidersAreLeftOut) {
  platform::LayerMask::SetLayerName(10, "Props");
  BoxCollider& near = Box("Near", {0, 0, 5});
  near.gameObject().layer = 10;
  BoxCollider& far = Box("Far", {0, 0, 10});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, INFINITY, ~platform::LayerMask::GetMask("Props")));
  EXPECT_EQ(hit.collider.get(), &far);
  far.SetEnabled(false);
  near.gameObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, INFINITY, Physics::AllLayers));
  far.SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0})) << "no direction, no ray";
}
