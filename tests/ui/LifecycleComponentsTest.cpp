#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "support/TestWorld.h"
#include "ui/AnimationEvent.h"
#include "ui/AutoDestroy.h"
#include "ui/Autorotate.h"
#include "ui/Lifetime.h"
#include "ui/LookAt.h"
#include "ui/RemoveAnimator.h"
#include "ui/Rotation.h"

using platform::GameObject;
using platform::Transform;

namespace {

void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
  // q and -q are the same turn.
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

class AnimationLifecycle : public ::testing::Test {
 protected:
  AnimationLifecycle() { world.Step(); }
  support::TestWorld world;
};

// ---- self-destruction ----

TEST_F(AnimationLifecycle, AutoDestroyRemovesTheWholeObjectOnceItsTimerHasPassed) {
  auto& spark = GameObject::Create("Spark");
  spark.SetActive(false);
  spark.AddComponent<AutoDestroy>().timer = 0.5f;
  auto& child = GameObject::Create("Trail", &spark.transform());
  spark.SetActive(true);
  platform::Ref<GameObject> object = &spark, trail = &child;
  world.StepSeconds(0.45);
  EXPECT_TRUE(object);
  world.StepSeconds(0.1);
  EXPECT_FALSE(object);
  EXPECT_FALSE(trail);
}

TEST_F(AnimationLifecycle, AutoDestroyCountsAgainFromEachEnable) {
  auto& spark = GameObject::Create("Spark");
  spark.SetActive(false);
  spark.AddComponent<AutoDestroy>().timer = 0.5f;
  spark.SetActive(true);
  platform::Ref<GameObject> object = &spark;
  world.StepSeconds(0.4);
  spark.SetActive(false);
  world.StepSeconds(1.0);
  spark.SetActive(true);
  world.StepSeconds(0.4);
  EXPECT_TRUE(object);
  world.StepSeconds(0.15);
  EXPECT_FALSE(object);
}

TEST_F(AnimationLifecycle, AutoDestroyWithNoTimerWaitsForItsClip) {
  auto& spark = GameObject::Create("Spark");
  auto& destroy = spark.AddComponent<AutoDestroy>();
  platform::Ref<GameObject> object = &spark;
  world.StepSeconds(10.0);
  EXPECT_TRUE(object);
  destroy.DestroyOnFinishAE();
  world.Step();
  EXPECT_FALSE(object);
}

TEST_F(AnimationLifecycle, LifetimeDestroysOnTimeEvenWhenTheObjectIsHiddenMeanwhile) {
  auto& effect = GameObject::Create("Effect");
  effect.AddComponent<Lifetime>().lifetime = 0.5f;
  platform::Ref<GameObject> object = &effect;
  world.Step();  // it starts
  effect.SetActive(false);
  world.StepSeconds(0.4);
  EXPECT_TRUE(object);
  world.StepSeconds(0.15);
  EXPECT_FALSE(object);
}

// ---- turning ----

TEST_F(AnimationLifecycle, LookAtFacesTheMainCameraWhateverTheLayoutGaveIt) {
  auto& cam = GameObject::Create("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().SetPosition({0, 0, -10});
  cam.AddComponent<platform::Camera>();
  auto& other = GameObject::Create("Elsewhere");
  auto& card = GameObject::Create("Card");
  card.transform().SetPosition({10, 0, 0});
  auto& look = card.AddComponent<LookAt>();
  look.m_target = &other.transform();
  world.Step();
  EXPECT_EQ(look.m_target.get(), &cam.transform());
  const glm::vec3 toCamera = glm::normalize(glm::vec3(-10, 0, -10));
  const glm::vec3 forward = card.transform().forward();
  EXPECT_NEAR(glm::dot(forward, toCamera), 1.0f, 1e-5f);
  cam.transform().SetPosition({10, 10, 0});  // it keeps facing it
  world.Step();
  EXPECT_NEAR(glm::dot(card.transform().forward(), glm::vec3(0, 1, 0)), 1.0f, 1e-5f);
}

struct SpinningObjects : AnimationLifecycle {
  SpinningObjects() {
    parent.transform().SetLocalRotation(Transform::EulerToQuat({0, 90, 0}));
    child.transform().SetLocalRotation(start);
  }
  GameObject& parent = GameObject::Create("Pivot");
  GameObject& child = GameObject::Create("Ring", &parent.transform());
  const glm::quat start = Transform::EulerToQuat({30, 0, 0});
};

TEST_F(SpinningObjects, AutorotateTurnsTheLocalRotationOnByItsSpeed) {
  auto& spin = child.AddComponent<Autorotate>();
  spin.rotationSpeed = {0, 0, 90};
  spin.localSpace = true;
  world.Step(30);
  ExpectSameRotation(child.transform().localRotation(), start * Transform::EulerToQuat({0, 0, 45}));
}

TEST_F(SpinningObjects, AutorotateInWorldSpaceTurnsTheWorldRotationOnByItsSpeed) {
  const glm::quat world0 = child.transform().rotation();
  auto& spin = child.AddComponent<Autorotate>();
  spin.rotationSpeed = {0, 0, 90};
  world.Step(30);
  ExpectSameRotation(child.transform().rotation(), world0 * Transform::EulerToQuat({0, 0, 45}));
}

TEST_F(SpinningObjects, RotationSpinsSeventyDegreesPerSecondAboutItsOwnOrTheWorldsAxes) {
  auto& spin = child.AddComponent<Rotation>();
  spin.rotation = {0, 0, 1};
  world.Step(60);
  ExpectSameRotation(child.transform().localRotation(), start * Transform::EulerToQuat({0, 0, 70}));

  child.transform().SetLocalRotation(start);
  const glm::quat world0 = child.transform().rotation();
  spin.world = true;
  world.Step(60);
  ExpectSameRotation(child.transform().rotation(), Transform::EulerToQuat({0, 0, 70}) * world0);
}

// Puts the rotation back every frame, as an animation would.
class HoldsRotation : public platform::Behaviour {
 public:
  void Update() override { transform().SetLocalRotation(glm::quat(1, 0, 0, 0)); }
};

TEST_F(AnimationLifecycle, RotationAddsItsSpinAfterTheFramesOtherUpdates) {
  auto& object = GameObject::Create("Badge");
  object.AddComponent<Rotation>().rotation = {0, 0, 6};
  object.AddComponent<HoldsRotation>();
  world.Step();
  ExpectSameRotation(object.transform().localRotation(), Transform::EulerToQuat({0, 0, 7}));
}

// ---- hooks for animation clips ----

TEST_F(AnimationLifecycle, RemoveAnimatorTakesOffTheAnimatorThenItself) {
  auto& object = GameObject::Create("Stamp");
  object.AddComponent<platform::Animator>();
  auto& remover = object.AddComponent<Tarvel::RemoveAnimator>();
  platform::Ref<GameObject> alive = &object;
  remover.RemoveAnimatorAE();
  world.Step();
  EXPECT_TRUE(alive);
  EXPECT_EQ(object.GetComponent<platform::Animator>(), nullptr);
  EXPECT_EQ(object.GetComponent<Tarvel::RemoveAnimator>(), nullptr);
}

TEST_F(AnimationLifecycle, AnimationEventInvokesTheHookAtTheIndexOnly) {
  auto& hooks = GameObject::Create("Intro").AddComponent<AnimationEvent>();
  std::vector<int> calls;
  hooks.events.resize(3);
  for (int i = 0; i < 3; ++i) hooks.events[static_cast<size_t>(i)].Add([&calls, i] { calls.push_back(i); });
  hooks.events[1].Add([&calls] { calls.push_back(10); });
  hooks.TriggerEvent(1);
  EXPECT_EQ(calls, (std::vector<int>{1, 10}));
  hooks.TriggerEvent(3);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "AnimationEvent - no entry at index 3"));
}

}  // namespace
