#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

constexpr double kFrame = 0.125;

std::shared_ptr<AnimationClip> MoveChild(float length, bool loop) {
  auto clip = std::make_shared<AnimationClip>("Move", length, loop);
  clip->AddTrack("Body/Arm", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0.0f, 0.0f, length, 10.0f));
  return clip;
}

// Writes down the animation callbacks it receives by name.
class Receiver : public Behaviour {
 public:
  std::vector<std::string> calls;
  void Awake() override {
    RegisterMessage("OnFadeInCompleteAE", [this](const std::string&) { calls.push_back("OnFadeInCompleteAE"); });
    RegisterMessage("TriggerEvent", [this](const std::string& arg) { calls.push_back("TriggerEvent " + arg); });
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    GameObject& root = GameObject::Create("Fader");
    GameObject& body = GameObject::Create("Body", &root.transform());
    arm = &GameObject::Create("Arm", &body.transform()).transform();
    controller = std::make_shared<AnimatorController>("Fader");
    animator = &root.AddComponent<Animator>();
    animator->runtimeAnimatorController = controller;
    receiver = &root.AddComponent<Receiver>();
  }

  void Frames(int n) { world.Step(n, kFrame); }
  std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

  support::TestWorld world;
  Transform* arm = nullptr;
  std::shared_ptr<AnimatorController> controller;
  Animator* animator = nullptr;
  Receiver* receiver = nullptr;
};

TEST_F(AnimatorTest, AClipMovesAnObjectUnderTheAnimatorByItsCurve) {
  controller->AddState("Move", MoveChild(1.0f, false));
  Frames(2);
  EXPECT_FLOAT_EQ(arm->localPosition().x, 2.5f);
  Frames(6);
  EXPECT_FLOAT_EQ(arm->localPosition().x, 10.0f);
  Frames(4);
  EXPECT_FLOAT_EQ(arm->localPosition().x, 10.0f);  // the clip holds its end
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);
}

TEST_F(AnimatorTest, ALoopingClipStartsOverEachPass) {
  controller->AddState("Move", MoveChild(1.0f, true));
  Frames(10);
  EXPECT_FLOAT_EQ(arm->localPosition().x, 2.5f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f);
}

TEST_F(AnimatorTest, EventsFireOnceEachTimeTheClipPassesThem) {
  auto clip = MoveChild(1.0f, true);
  std::vector<std::pair<std::string, float>> fired;
  clip->AddEvent(0.0f, [&](GameObject&) { fired.push_back({"start", Time::time()}); });
  clip->AddEvent(0.5f, [&](GameObject&) { fired.push_back({"middle", Time::time()}); });
  controller->AddState("Move", clip);
  world.StepSeconds(2.25, kFrame);
  const std::vector<std::pair<std::string, float>> expected{
      {"start", 0.125f}, {"middle", 0.5f}, {"start", 1.0f}, {"middle", 1.5f}, {"start", 2.0f}};
  EXPECT_EQ(fired, expected);
}

TEST_F(AnimatorTest, EventsOfAClipThatDoesNotLoopFireOnce) {
  auto clip = MoveChild(0.5f, false);
  int ends = 0;
  clip->AddEvent(0.5f, [&](GameObject&) { ++ends; });
  controller->AddState("Move", clip);
  world.StepSeconds(3.0, kFrame);
  EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorTest, NamedEventsReachTheObjectsRegisteredCallbacks) {
  auto clip = std::make_shared<AnimationClip>("FadeIn", 0.5f);
  clip->AddEvent(0.25f, "TriggerEvent", "2");
  clip->AddEvent(0.5f, "OnFadeInCompleteAE");
  clip->AddEvent(0.5f, "NobodyListens");
  controller->AddState("FadeIn", clip);
  Frames(4);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"TriggerEvent 2", "OnFadeInCompleteAE"}));
  EXPECT_TRUE(world.logs().Contains(LogLevel::Warning, "'NobodyListens' on 'Fader' has no receiver"));
}

class AnimatorTransitionTest : public AnimatorTest {
 protected:
  AnimatorTransitionTest() {
    controller->AddTrigger("FadeIn");
    controller->AddTrigger("FadeOut");
    controller->AddState("Clear", nullptr);
    fadeIn = std::make_shared<AnimationClip>("FadeIn", 0.5f);
    fadeIn->AddEvent(0.5f, "OnFadeInCompleteAE");
    controller->AddState("FadeIn", fadeIn);
    controller->AddState("Covered", nullptr);
    controller->AddState("FadeOut", std::make_shared<AnimationClip>("FadeOut", 0.5f));
    controller->AddTransition("Clear", "FadeIn").If("FadeIn");
    controller->AddTransition("FadeIn", "Covered").ExitTime(1.0f);
    controller->AddTransition("Covered", "FadeOut").If("FadeOut");
    controller->AddTransition("FadeOut", "Clear").ExitTime(1.0f);
  }
  std::shared_ptr<AnimationClip> fadeIn;
};

TEST_F(AnimatorTransitionTest, ATriggerMovesOnAndIsUsedUp) {
  Frames(1);
  EXPECT_EQ(State(), "Clear");
  animator->SetTrigger("FadeIn");
  Frames(1);
  EXPECT_EQ(State(), "FadeIn");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  Frames(4);
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"OnFadeInCompleteAE"});
  EXPECT_EQ(State(), "Covered");
  Frames(4);
  EXPECT_EQ(State(), "Covered");  // no trigger left over
}

TEST_F(AnimatorTransitionTest, ATriggerWaitsUntilAStateUsesIt) {
  Frames(1);
  animator->SetTrigger("FadeOut");  // nothing leaves "Clear" on it yet
  Frames(2);
  EXPECT_EQ(State(), "Clear");
  animator->SetTrigger("FadeIn");
  Frames(6);
  EXPECT_EQ(State(), "FadeOut");  // the waiting trigger took "Covered" straight on
  Frames(5);
  EXPECT_EQ(State(), "Clear");
  animator->SetTrigger("FadeIn");
  animator->ResetTrigger("FadeIn");
  Frames(2);
  EXPECT_EQ(State(), "Clear");
}

TEST_F(AnimatorTest, BoolsSwitchBetweenStates) {
  controller->AddBool("current");
  controller->AddState("Off", nullptr);
  controller->AddState("On", nullptr);
  controller->AddTransition("Off", "On").If("current");
  controller->AddTransition("On", "Off").IfNot("current");
  animator->SetBool("current", true);
  Frames(1);
  EXPECT_EQ(State(), "On");
  EXPECT_TRUE(animator->GetBool("current"));
  animator->SetBool("current", false);
  Frames(1);
  EXPECT_EQ(State(), "Off");
}

TEST_F(AnimatorTest, NumbersCompareWithThresholds) {
  controller->AddFloat("speed");
  controller->AddInt("step");
  controller->AddState("Idle", nullptr);
  controller->AddState("Run", nullptr);
  controller->AddState("Third", nullptr);
  controller->AddTransition("Idle", "Run").When(AnimatorConditionMode::Greater, "speed", 0.5f);
  controller->AddTransition("Run", "Third").When(AnimatorConditionMode::Equals, "step", 3.0f);
  animator->SetFloat("speed", 0.5f);
  animator->SetInteger("step", 3);
  Frames(2);
  EXPECT_EQ(State(), "Idle");
  animator->SetFloat("speed", 0.75f);
  Frames(2);
  EXPECT_EQ(State(), "Third");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndRestartOnlyWhenAllowed) {
  controller->AddTrigger("Show");
  controller->AddTrigger("Again");
  controller->AddState("Hidden", nullptr);
  auto show = std::make_shared<AnimationClip>("Show", 1.0f);
  int starts = 0;
  show->AddEvent(0.0f, [&](GameObject&) { ++starts; });
  controller->AddState("Show", show);
  controller->AddAnyStateTransition("Show").If("Show");
  controller->AddAnyStateTransition("Show").If("Again").canTransitionToSelf = true;
  animator->SetTrigger("Show");
  Frames(2);
  EXPECT_EQ(State(), "Show");
  EXPECT_EQ(starts, 1);
  animator->SetTrigger("Show");
  Frames(2);
  EXPECT_EQ(starts, 1);
  animator->SetTrigger("Again");
  Frames(1);
  EXPECT_EQ(starts, 2);
}

TEST_F(AnimatorTest, SpeedScalesTheClipsTime) {
  controller->AddState("Move", MoveChild(1.0f, false));
  animator->speed = 2.0f;
  Frames(2);
  EXPECT_FLOAT_EQ(arm->localPosition().x, 5.0f);
  animator->speed = 0.0f;
  Frames(4);
  EXPECT_FLOAT_EQ(arm->localPosition().x, 5.0f);
}

TEST_F(AnimatorTest, AnUnscaledAnimatorPlaysWhileTheGameClockIsStopped) {
  controller->AddState("Move", MoveChild(1.0f, false));
  Time::SetTimeScale(0.0f);
  Frames(2);
  EXPECT_EQ(arm->localPosition().x, 0.0f);
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  Frames(2);
  EXPECT_FLOAT_EQ(arm->localPosition().x, 2.5f);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsStillAndGoesOnWhenEnabled) {
  controller->AddState("Move", MoveChild(1.0f, false));
  Frames(2);
  animator->SetEnabled(false);
  Frames(4);
  EXPECT_FLOAT_EQ(arm->localPosition().x, 2.5f);
  animator->SetEnabled(true);
  Frames(2);
  EXPECT_FLOAT_EQ(arm->localPosition().x, 5.0f);
}

TEST_F(AnimatorTest, ADeactivatedObjectStartsOverButKeepsItsParameters) {
  controller->AddBool("on");
  controller->AddInt("level");
  controller->AddState("Off", MoveChild(1.0f, false));
  controller->AddState("On", nullptr);
  controller->AddTransition("Off", "On").If("on");
  animator->SetBool("on", true);
  Frames(2);
  EXPECT_EQ(State(), "On");
  animator->SetBool("on", false);
  animator->SetInteger("level", 4);
  animator->gameObject().SetActive(false);
  animator->gameObject().SetActive(true);
  EXPECT_EQ(State(), "Off");
  Frames(1);
  EXPECT_FLOAT_EQ(arm->localPosition().x, 1.25f);
  EXPECT_EQ(animator->GetInteger("level"), 4);
}

TEST_F(AnimatorTest, PlayStartsAStateAtTheNextUpdate) {
  controller->AddState("Idle", nullptr);
  controller->AddState("Move", MoveChild(2.0f, false));
  Frames(1);
  animator->Play("Move", 0, 0.25f);
  EXPECT_EQ(State(), "Idle");
  Frames(1);
  const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Move"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.3125f);
  EXPECT_FLOAT_EQ(info.length, 2.0f);
  const auto clips = animator->GetCurrentAnimatorClipInfo(0);
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_FLOAT_EQ(clips[0].clip->length, 2.0f);
  animator->Play("Missing");
  EXPECT_TRUE(world.logs().Contains(LogLevel::Warning, "no state 'Missing'"));
}

TEST_F(AnimatorTest, ActiveAndCustomTracksSetTheirValues) {
  auto clip = std::make_shared<AnimationClip>("Blink", 1.0f);
  const float hold = std::numeric_limits<float>::infinity();
  clip->AddTrack("Body", AnimatedProperty::Active,
                 AnimationCurve({{0.0f, 1.0f, 0.0f, hold}, {0.5f, 0.0f, 0.0f, 0.0f}}));
  float alpha = -1.0f;
  clip->AddCustomTrack(
      "", [&](GameObject&, float a) { alpha = a; }, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
  controller->AddState("Blink", clip);
  GameObject& body = arm->parent()->gameObject();
  Frames(2);
  EXPECT_TRUE(body.activeSelf());
  EXPECT_FLOAT_EQ(alpha, 0.25f);
  Frames(2);
  EXPECT_FALSE(body.activeSelf());
  EXPECT_FLOAT_EQ(alpha, 0.5f);
}

TEST_F(AnimatorTest, UnknownParametersAreReportedAndChangeNothing) {
  controller->AddBool("on");
  animator->SetTrigger("on");
  animator->SetBool("off", true);
  EXPECT_FALSE(animator->GetBool("on"));
  EXPECT_TRUE(world.logs().Contains(LogLevel::Warning, "parameter 'on' is a bool, not a trigger"));
  EXPECT_TRUE(world.logs().Contains(LogLevel::Warning, "no parameter 'off'"));
}

}  // namespace
