#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2DWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TestWorld.h"

using platform::GameObject;
using platform::Rigidbody2D;
using platform::RigidbodyType2D;

namespace {

class Rigidbody2DFixture : public ::testing::Test {
 protected:
  Rigidbody2DFixture() { world.engine().AddSystem(std::make_shared<platform::Physics2DWorld>()); }

  Rigidbody2D& Ball(glm::vec3 position) {
    GameObject& go = GameObject::Create("Ball");
    go.transform().SetPosition(position);
    auto& body = go.AddComponent<Rigidbody2D>();
    go.AddComponent<platform::CircleCollider2D>().radius = 0.5f;
    return body;
  }

  // One fixed step (0.02 s) a frame.
  void Seconds(double s) { world.Step(static_cast<int>(s / 0.02 + 0.5), 0.02); }

  support::TestWorld world;
};

}  // namespace

TEST_F(Rigidbody2DFixture, ADynamicBodyFallsUnderGravity) {
  Rigidbody2D& ball = Ball({0, 10, 2});
  Seconds(1.0);
  // Fifty steps of 0.02 s at 9.81: v = 9.81, drop = g dt^2 n (n + 1) / 2.
  EXPECT_NEAR(ball.velocity().y, -9.81f, 1e-3f);
  EXPECT_NEAR(ball.transform().position().y, 10.0f - 9.81f * 0.0004f * 50 * 51 / 2, 1e-3f);
  EXPECT_FLOAT_EQ(ball.transform().position().x, 0.0f);
  EXPECT_FLOAT_EQ(ball.transform().position().z, 2.0f) << "depth is left alone";
}

TEST_F(Rigidbody2DFixture, ItComesToRestOnTheGround) {
  GameObject& ground = GameObject::Create("Ground");
  ground.AddComponent<platform::BoxCollider2D>().size = {10, 1};
  Rigidbody2D& ball = Ball({0, 3, 0});
  Seconds(3.0);
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);
  EXPECT_NEAR(ball.velocity().y, 0.0f, 1e-3f);
}

TEST_F(Rigidbody2DFixture, GravityScaleAndBodyTypeDecideWhatMoves) {
  Rigidbody2D& floating = Ball({0, 0, 0});
  floating.gravityScale = 0;
  Rigidbody2D& still = Ball({5, 0, 0});
  still.bodyType = RigidbodyType2D::Static;
  Rigidbody2D& sliding = Ball({-5, 0, 0});
  sliding.bodyType = RigidbodyType2D::Kinematic;
  sliding.SetVelocity({1, 0});
  Seconds(1.0);
  EXPECT_FLOAT_EQ(floating.transform().position().y, 0.0f);
  EXPECT_EQ(still.transform().position(), glm::vec3(5, 0, 0));
  EXPECT_NEAR(sliding.transform().position().x, -4.0f, 1e-4f);
  EXPECT_FLOAT_EQ(sliding.transform().position().y, 0.0f);
}

TEST_F(Rigidbody2DFixture, AnObjectMovedByTheGameTakesItsBodyAlong) {
  Rigidbody2D& ball = Ball({0, 0, 0});
  ball.gravityScale = 0;
  ball.SetVelocity({1, 0});
  Seconds(0.5);
  ball.transform().SetPosition({20, 20, 0});
  Seconds(0.5);
  EXPECT_NEAR(ball.transform().position().x, 20.5f, 1e-3f);
  EXPECT_FLOAT_EQ(ball.transform().position().y, 20.0f);
}

TEST_F(Rigidbody2DFixture, MovePositionAndForcesActAtTheNextStep) {
  Rigidbody2D& ball = Ball({0, 0, 0});
  ball.gravityScale = 0;
  Seconds(0.02);
  ball.MovePosition({3, 4});
  EXPECT_EQ(ball.transform().position(), glm::vec3(0, 0, 0));
  Seconds(0.02);
  EXPECT_NEAR(ball.transform().position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(ball.transform().position().y, 4.0f, 1e-4f);

  float mass = 3.14159265f * 0.25f;  // a disc of radius 0.5 at density 1
  ball.AddForce({mass * 50.0f, 0});  // 50 units/s^2 for one step
  Seconds(0.02);
  EXPECT_NEAR(ball.velocity().x, 1.0f, 1e-3f);
}

TEST_F(Rigidbody2DFixture, ABodyOutOfTheSimulationTakesItsCollidersOut) {
  Rigidbody2D& ball = Ball({0, 0, 0});
  Seconds(0.02);
  ball.simulated = false;
  glm::vec3 before = ball.transform().position();
  Seconds(0.5);
  EXPECT_EQ(ball.transform().position(), before);
  EXPECT_FALSE(ball.GetComponent<platform::CircleCollider2D>()->OverlapPoint({before.x, before.y}));
  ball.simulated = true;
  EXPECT_TRUE(ball.GetComponent<platform::CircleCollider2D>()->OverlapPoint({before.x, before.y}));
}
