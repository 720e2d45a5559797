#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Frames of an eighth of a second keep every sum of frame times exact.
constexpr double kFrame = 0.125;

struct Value {
  float value = 0.0f;
  Tweener To(float end, float duration) {
    return Tweens::To(
        nullptr, [this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
};

struct Journal {
  std::vector<std::string> lines;
  std::function<void()> Note(std::string what) {
    return [this, what] { lines.push_back(what); };
  }
  int Count(const std::string& what) const { return static_cast<int>(std::count(lines.begin(), lines.end(), what)); }
};

class TweenTest : public ::testing::Test {
 protected:
  void Frames(int n) { world.Step(n, kFrame); }
  support::TestWorld world;
};

class TweenEaseTest : public TweenTest, public ::testing::WithParamInterface<Ease> {};

TEST_P(TweenEaseTest, FollowsItsEaseAndLandsExactlyOnTheEndValue) {
  Value v;
  v.To(10.0f, 1.0f).SetEase(GetParam());
  for (int frame = 1; frame <= 8; ++frame) {
    Frames(1);
    EXPECT_NEAR(v.value, 10.0f * EaseValue(GetParam(), frame * 0.125f), 1e-4f) << "frame " << frame;
  }
  EXPECT_EQ(v.value, 10.0f);
  Frames(4);
  EXPECT_EQ(v.value, 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Eases, TweenEaseTest,
                         ::testing::Values(Ease::Linear, Ease::OutQuad, Ease::InCubic, Ease::OutBounce, Ease::OutBack,
                                           Ease::OutElastic));

TEST_F(TweenTest, TheDefaultEaseSlowsIntoTheEnd) {
  Value v;
  v.To(1.0f, 1.0f);
  Frames(4);
  EXPECT_FLOAT_EQ(v.value, EaseValue(Ease::OutQuad, 0.5f));
}

class Starter : public Behaviour {
 public:
  Value* value = nullptr;
  bool fired = false;
  void Update() override {
    if (fired) return;
    fired = true;
    value->To(1.0f, 1.0f).SetEase(Ease::Linear);
  }
};

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNextOne) {
  Value earlier, v;
  earlier.To(1.0f, 10.0f);  // tweens are already running when the behaviour makes its own
  Frames(1);
  GameObject::Create("Starter").AddComponent<Starter>().value = &v;
  Frames(1);  // its first Update makes the tween, before the tweens advance in this frame
  EXPECT_EQ(v.value, 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(v.value, 0.125f);
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValue) {
  Value v;
  Journal j;
  v.To(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(j.Note("start"));
  Frames(2);
  v.value = 6.0f;  // changed while the tween waits: the tween starts from here
  Frames(2);
  EXPECT_EQ(v.value, 6.0f);
  EXPECT_EQ(j.Count("start"), 1);
  Frames(4);
  EXPECT_FLOAT_EQ(v.value, 8.0f);
  Frames(4);
  EXPECT_EQ(v.value, 10.0f);
}

struct LoopCase {
  LoopType type;
  int loops;
  // Readings of a linear 0 -> 1 tween of 1 s at 0.25, 1.25, 2.25 s and at the end.
  float first, second, third, end;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, PassesFollowTheLoopType) {
  const LoopCase& c = GetParam();
  Value v;
  Journal j;
  v.To(1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetLoops(c.loops, c.type)
      .OnStepComplete(j.Note("step"))
      .OnComplete(j.Note("complete"));
  Frames(2);
  EXPECT_FLOAT_EQ(v.value, c.first);
  Frames(8);
  EXPECT_FLOAT_EQ(v.value, c.second);
  Frames(8);
  EXPECT_FLOAT_EQ(v.value, c.third);
  world.StepSeconds(3.0, kFrame);
  EXPECT_FLOAT_EQ(v.value, c.end);
  EXPECT_EQ(j.Count("step"), c.loops);
  EXPECT_EQ(j.Count("complete"), 1);
}

INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{LoopType::Restart, 3, 0.25f, 0.25f, 0.25f, 1.0f},
                                           LoopCase{LoopType::Yoyo, 4, 0.25f, 0.75f, 0.25f, 0.0f},
                                           LoopCase{LoopType::Incremental, 3, 0.25f, 1.25f, 2.25f, 3.0f}));

TEST_F(TweenTest, EndlessLoopsRunUntilCompletedByHand) {
  Value v;
  Journal j;
  Tweener t = v.To(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete(j.Note("complete"));
  world.StepSeconds(10.5, kFrame);
  EXPECT_FLOAT_EQ(v.value, 0.5f);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_EQ(j.Count("complete"), 0);
  EXPECT_EQ(t.CompletedLoops(), 10);
  // Completing ends the pass it is in: the eleventh, which goes forth.
  t.Complete();
  EXPECT_EQ(v.value, 1.0f);
  EXPECT_EQ(j.Count("complete"), 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, AnIndependentTweenRunsWhileTheGameClockIsStopped) {
  Value scaled, real;
  scaled.To(1.0f, 1.0f).SetEase(Ease::Linear);
  real.To(1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  Time::SetTimeScale(0.0f);
  Frames(4);
  EXPECT_EQ(scaled.value, 0.0f);
  EXPECT_FLOAT_EQ(real.value, 0.5f);
  Time::SetTimeScale(1.0f);
  Frames(4);
  EXPECT_FLOAT_EQ(scaled.value, 0.5f);
  EXPECT_EQ(real.value, 1.0f);
}

TEST_F(TweenTest, PunchSwingsOutAndEndsWhereItStarted) {
  Transform& t = GameObject::Create("Slot").transform();
  t.SetLocalScale(glm::vec3(2.0f));
  DOPunchScale(t, glm::vec3(0.5f), 0.5f, 1, 0.5f);
  float highest = 0.0f, lowest = 10.0f;
  for (int i = 0; i < 32; ++i) {
    world.Step(1, 1.0 / 64.0);
    highest = std::max(highest, t.localScale().x);
    lowest = std::min(lowest, t.localScale().x);
  }
  EXPECT_GT(highest, 2.2f);
  EXPECT_LT(lowest, 2.0f);  // elasticity 0.5 swings back past the start
  EXPECT_EQ(t.localScale(), glm::vec3(2.0f));
  EXPECT_FALSE(Tweens::IsTweening(&t));
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompletingJumpsToTheEnd) {
  Transform& a = GameObject::Create("A").transform();
  Transform& b = GameObject::Create("B").transform();
  Journal j;
  DOLocalMoveX(a, 4.0f, 1.0f).SetEase(Ease::Linear).OnComplete(j.Note("a complete")).OnKill(j.Note("a kill"));
  DOLocalMoveX(b, 4.0f, 1.0f).SetEase(Ease::Linear).OnComplete(j.Note("b complete")).OnKill(j.Note("b kill"));
  Frames(4);
  EXPECT_EQ(Tweens::Kill(&a), 1);
  EXPECT_EQ(Tweens::Kill(&b, true), 1);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
  EXPECT_FLOAT_EQ(a.localPosition().x, 2.0f);
  EXPECT_EQ(b.localPosition().x, 4.0f);
  Frames(8);
  EXPECT_FLOAT_EQ(a.localPosition().x, 2.0f);
  EXPECT_EQ(Tweens::Kill(&a), 0);
}

TEST_F(TweenTest, CompleteByTargetReachesOnlyThatTarget) {
  Transform& a = GameObject::Create("A").transform();
  Transform& b = GameObject::Create("B").transform();
  DOScale(a, 3.0f, 1.0f);
  DOLocalMove(a, glm::vec3(1, 2, 3), 1.0f).SetDelay(5.0f);
  Tweener other = DOScale(b, 3.0f, 1.0f);
  Frames(2);
  EXPECT_EQ(Tweens::Complete(&a), 2);
  EXPECT_EQ(a.localScale(), glm::vec3(3.0f));
  EXPECT_EQ(a.localPosition(), glm::vec3(1, 2, 3));
  EXPECT_FALSE(Tweens::IsTweening(&a));
  EXPECT_TRUE(Tweens::IsTweening(&b));
  EXPECT_TRUE(other.IsPlaying());
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedIsDroppedWithoutCallbacks) {
  GameObject& object = GameObject::Create("Doomed");
  Journal j;
  Tweener t = DOMove(object.transform(), glm::vec3(5.0f), 1.0f).OnComplete(j.Note("complete")).OnKill(j.Note("kill"));
  Tweener waiting = DOScale(object.transform(), 2.0f, 1.0f).SetDelay(5.0f).OnComplete(j.Note("complete"));
  Frames(2);
  Object::Destroy(object);
  Frames(1);           // destroyed at the end of this frame, after the tweens advanced
  waiting.Complete();  // would read the destroyed transform's scale to start
  t.Kill(true);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(waiting.IsActive());
  Frames(10);
  EXPECT_TRUE(j.lines.empty());
  EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndComesBack) {
  Transform& t = GameObject::Create("Star").transform();
  t.SetLocalScale(glm::vec3(1.0f));
  DOScale(t, 0.0f, 1.0f).SetEase(Ease::Linear).From();
  EXPECT_EQ(t.localScale(), glm::vec3(0.0f));
  Frames(4);
  EXPECT_FLOAT_EQ(t.localScale().x, 0.5f);
  Frames(4);
  EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  Transform& t = GameObject::Create("Streak").transform();
  t.SetLocalPosition({3.0f, 1.0f, 0.0f});
  DOLocalMoveX(t, 2.0f, 1.0f).SetRelative();
  Frames(8);
  EXPECT_EQ(t.localPosition(), glm::vec3(5.0f, 1.0f, 0.0f));
}

TEST_F(TweenTest, AKeptTweenCanBeRestartedAfterItCompletes) {
  Value v;
  Journal j;
  Tweener t = v.To(1.0f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete(j.Note("complete"));
  Frames(6);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  t.Restart();
  EXPECT_EQ(v.value, 0.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(v.value, 0.5f);
  Frames(2);
  EXPECT_EQ(j.Count("complete"), 2);
  t.Kill();
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RewindPutsTheStartBackAndWaitsForPlay) {
  Transform& t = GameObject::Create("Streak").transform();
  Tweener tween = DOLocalMoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental);
  world.StepSeconds(1.5, kFrame);
  EXPECT_FLOAT_EQ(t.localPosition().x, 6.0f);
  tween.Rewind();
  EXPECT_EQ(t.localPosition().x, 0.0f);
  Frames(4);
  EXPECT_EQ(t.localPosition().x, 0.0f);
  tween.Goto(0.25f, true);
  EXPECT_FLOAT_EQ(t.localPosition().x, 1.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(t.localPosition().x, 2.0f);
}

TEST_F(TweenTest, PauseHoldsAndPlayGoesOn) {
  Value v;
  Tweener t = v.To(1.0f, 1.0f).SetEase(Ease::Linear);
  Frames(2);
  t.Pause();
  Frames(4);
  EXPECT_FLOAT_EQ(v.value, 0.25f);
  EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
  t.Play();
  Frames(2);
  EXPECT_FLOAT_EQ(v.value, 0.5f);
}

TEST_F(TweenTest, CallbacksComeInTheirOrder) {
  Value v;
  Journal j;
  v.To(1.0f, 0.25f)
      .SetLoops(2)
      .OnStart(j.Note("start"))
      .OnUpdate(j.Note("update"))
      .OnStepComplete(j.Note("step"))
      .OnComplete(j.Note("complete"))
      .OnKill(j.Note("kill"));
  Frames(4);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"start", "update", "step", "update", "update", "step", "update",
                                               "complete", "kill"}));
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheTweenGoesOn) {
  Value v;
  v.To(1.0f, 0.25f).OnStart([] { throw std::runtime_error("broken"); });
  Frames(2);
  EXPECT_EQ(v.value, 1.0f);
  EXPECT_TRUE(world.logs().Contains(LogLevel::Error, "broken"));
}

TEST_F(TweenTest, FastRotationTakesTheShortWayRound) {
  Transform& t = GameObject::Create("Needle").transform();
  t.SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
  DOLocalRotate(t, {0.0f, 0.0f, 10.0f}, 1.0f).SetEase(Ease::Linear);
  Frames(4);
  EXPECT_NEAR(std::abs(t.localRotation().w), 1.0f, 1e-5f);  // halfway is no turn at all
  Frames(4);
  EXPECT_NEAR(glm::dot(t.localRotation(), Transform::EulerToQuat({0, 0, 10})), 1.0f, 1e-5f);
}

TEST_F(TweenTest, AxisAddRotationTurnsFromTheCurrentRotation) {
  Transform& t = GameObject::Create("Face").transform();
  const glm::quat start = Transform::EulerToQuat({0.0f, 0.0f, 30.0f});
  t.SetLocalRotation(start);
  DOLocalRotate(t, {0.0f, 180.0f, 0.0f}, 1.0f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
  Frames(4);
  const glm::quat half = start * Transform::EulerToQuat({0.0f, 90.0f, 0.0f});
  EXPECT_NEAR(std::abs(glm::dot(t.localRotation(), half)), 1.0f, 1e-5f);
  Frames(4);
  const glm::quat end = start * Transform::EulerToQuat({0.0f, 180.0f, 0.0f});
  EXPECT_NEAR(std::abs(glm::dot(t.localRotation(), end)), 1.0f, 1e-5f);
}

TEST_F(TweenTest, LookAtTurnsUntilFacingThePoint) {
  Transform& camera = GameObject::Create("Camera").transform();
  DOLookAt(camera, {10.0f, 0.0f, 0.0f}, 1.0f);
  Frames(8);
  const glm::vec3 forward = camera.forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
  EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
}

TEST_F(TweenTest, ColourTweensBlendEveryChannel) {
  Color colour = Color::Black().WithAlpha(0.5f);
  Tweens::To(
      nullptr, [&] { return colour; }, [&](const Color& c) { colour = c; }, Color::White(), 1.0f)
      .SetEase(Ease::Linear);
  Frames(4);
  EXPECT_EQ(colour, Color(0.5f, 0.5f, 0.5f, 0.75f));
}

TEST_F(TweenTest, TweensAreKilledByIdAndAll) {
  Value a, b, c;
  a.To(1.0f, 1.0f).SetId("bars");
  b.To(1.0f, 1.0f).SetId("bars");
  c.To(1.0f, 1.0f);
  EXPECT_EQ(Tweens::Kill(std::string("bars")), 2);
  EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);
  EXPECT_EQ(Tweens::KillAll(true), 1);
  EXPECT_EQ(c.value, 1.0f);
}

TEST_F(TweenTest, TweensDoNotOutliveTheGame) {
  Value v;
  Journal j;
  v.To(1.0f, 1.0f).OnComplete(j.Note("complete")).OnKill(j.Note("kill"));
  world.Restart();
  EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
  Frames(10);
  EXPECT_TRUE(j.lines.empty());
  // The new game advances tweens of its own.
  v.To(2.0f, 0.5f);
  Frames(4);
  EXPECT_EQ(v.value, 2.0f);
}

}  // namespace
