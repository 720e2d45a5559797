#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

constexpr double kFrame = 0.125;

struct Value {
  float value = 0.0f;
  Tweener To(float end, float duration) {
    return Tweens::To(
               nullptr, [this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
};

class TweenSequenceTest : public ::testing::Test {
 protected:
  void Frames(int n) { world.Step(n, kFrame); }
  support::TestWorld world;
};

TEST_F(TweenSequenceTest, AppendPlaysInTurnAndJoinPlaysAlongside) {
  Value a, b, c;
  TweenSequence s = Tweens::Sequence().Append(a.To(1.0f, 1.0f)).Join(b.To(2.0f, 1.0f)).Append(c.To(1.0f, 1.0f));
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
  Frames(4);
  EXPECT_FLOAT_EQ(a.value, 0.5f);
  EXPECT_FLOAT_EQ(b.value, 1.0f);
  EXPECT_EQ(c.value, 0.0f);
  Frames(8);
  EXPECT_EQ(a.value, 1.0f);
  EXPECT_EQ(b.value, 2.0f);
  EXPECT_FLOAT_EQ(c.value, 0.5f);
  Frames(4);
  EXPECT_EQ(c.value, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, InsertedTweensStartAtTheirTimeFromTheValueFoundThen) {
  Value v;
  TweenSequence s = Tweens::Sequence().Insert(0.5f, v.To(10.0f, 1.0f)).AppendInterval(0.5f);
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
  Frames(2);
  v.value = 2.0f;  // before the tween's time: it starts from here
  Frames(2);
  EXPECT_EQ(v.value, 2.0f);
  Frames(4);
  EXPECT_FLOAT_EQ(v.value, 6.0f);
  Frames(4);
  EXPECT_EQ(v.value, 10.0f);
  EXPECT_TRUE(s.IsPlaying());  // the interval still runs
  Frames(4);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, ATweensDelayPushesItLaterInTheSequence) {
  Value v;
  TweenSequence s = Tweens::Sequence().Append(v.To(1.0f, 1.0f).SetDelay(0.5f));
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  Frames(8);
  EXPECT_FLOAT_EQ(v.value, 0.5f);
}

TEST_F(TweenSequenceTest, PrependIntervalMovesEverythingLater) {
  Value v;
  int called = 0;
  TweenSequence s =
      Tweens::Sequence().Append(v.To(1.0f, 1.0f)).InsertCallback(0.5f, [&] { ++called; }).PrependInterval(1.0f);
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
  Frames(6);
  EXPECT_EQ(v.value, 0.0f);
  EXPECT_EQ(called, 0);
  Frames(6);
  EXPECT_FLOAT_EQ(v.value, 0.5f);
  EXPECT_EQ(called, 1);
}

TEST_F(TweenSequenceTest, CallbacksRunOnceEachPassIncludingOnesAtTheStart) {
  std::vector<std::string> journal;
  TweenSequence s = Tweens::Sequence()
                        .InsertCallback(0.0f, [&] { journal.push_back("start"); })
                        .AppendInterval(1.0f)
                        .InsertCallback(0.5f, [&] { journal.push_back("middle"); })
                        .AppendCallback([&] { journal.push_back("end"); })
                        .SetLoops(3)
                        .OnStepComplete([&] { journal.push_back("pass"); });
  world.StepSeconds(5.0, kFrame);
  const std::vector<std::string> pass{"start", "middle", "end", "pass"};
  std::vector<std::string> expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), pass.begin(), pass.end());
  EXPECT_EQ(journal, expected);
}

// The button's bounce: up, back, a pause, for ever; completing it ends the pass in hand.
TEST_F(TweenSequenceTest, RestartLoopsReplayTheTweensFromTheirStart) {
  Transform& t = GameObject::Create("Button").transform();
  TweenSequence s = Tweens::Sequence()
                        .Append(DOScale(t, 1.5f, 0.5f).SetEase(Ease::Linear))
                        .Append(DOScale(t, 1.0f, 0.5f).SetEase(Ease::Linear))
                        .AppendInterval(1.0f)
                        .SetLoops(-1);
  world.StepSeconds(2.25, kFrame);
  EXPECT_FLOAT_EQ(t.localScale().x, 1.25f);
  world.StepSeconds(0.5, kFrame);
  EXPECT_FLOAT_EQ(t.localScale().x, 1.25f);  // on its way back down
  s.Kill(true);
  EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
  world.StepSeconds(1.0, kFrame);
  EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
  EXPECT_FALSE(Tweens::IsTweening(&t));
}

TEST_F(TweenSequenceTest, EachRestartedPassPutsEveryTweenBackToItsStart) {
  Transform& t = GameObject::Create("Streak").transform();
  Tweens::Sequence()
      .Append(DOLocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear))
      .Append(DOScale(t, 2.0f, 1.0f).SetEase(Ease::Linear))
      .SetLoops(2);
  world.StepSeconds(1.5, kFrame);
  EXPECT_FLOAT_EQ(t.localScale().x, 1.5f);
  world.StepSeconds(0.75, kFrame);
  EXPECT_FLOAT_EQ(t.localPosition().x, 0.25f);
  EXPECT_EQ(t.localScale(), glm::vec3(1.0f));  // not yet reached in this pass, so back at its start
}

TEST_F(TweenSequenceTest, AYoyoSequencePlaysItsTweensBackwards) {
  Value v;
  int called = 0;
  TweenSequence s = Tweens::Sequence()
                        .Append(v.To(1.0f, 1.0f))
                        .Append(v.To(3.0f, 1.0f))
                        .InsertCallback(1.5f, [&] { ++called; })
                        .SetLoops(2, LoopType::Yoyo);
  world.StepSeconds(1.5, kFrame);
  EXPECT_FLOAT_EQ(v.value, 2.0f);
  world.StepSeconds(1.0, kFrame);  // 0.5 s into the way back
  EXPECT_FLOAT_EQ(v.value, 2.0f);
  world.StepSeconds(1.0, kFrame);
  EXPECT_FLOAT_EQ(v.value, 0.5f);
  world.StepSeconds(1.0, kFrame);
  EXPECT_EQ(v.value, 0.0f);
  EXPECT_EQ(called, 1);  // callbacks run going forward only
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, TheTweensInsideEndWithTheirSequence) {
  Value v;
  Tweener inner = v.To(1.0f, 1.0f);
  TweenSequence s = Tweens::Sequence().Append(inner);
  inner.Kill();  // controlled through the sequence only
  EXPECT_TRUE(world.logs().Contains(LogLevel::Warning, "through its sequence"));
  EXPECT_TRUE(inner.IsActive());
  Frames(2);
  s.Kill();
  EXPECT_FALSE(inner.IsActive());
  Frames(4);
  EXPECT_FLOAT_EQ(v.value, 0.25f);
}

TEST_F(TweenSequenceTest, ASequenceIsBuiltBeforeItStarts) {
  Value a, b;
  TweenSequence s = Tweens::Sequence().Append(a.To(1.0f, 1.0f));
  Frames(1);
  s.Append(b.To(1.0f, 1.0f));
  EXPECT_TRUE(world.logs().Contains(LogLevel::Warning, "before it starts"));
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  // The refused tween plays on its own.
  Frames(8);
  EXPECT_EQ(b.value, 1.0f);
}

TEST_F(TweenSequenceTest, ASequenceWhoseTweensLostTheirTargetsIsDropped) {
  GameObject& star = GameObject::Create("Star");
  int called = 0;
  TweenSequence s =
      Tweens::Sequence().Append(DOScale(star.transform(), 2.0f, 1.0f)).AppendCallback([&] { ++called; }).SetLoops(-1);
  Frames(2);
  Object::Destroy(star);
  Frames(20);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(called, 0);
}

TEST_F(TweenSequenceTest, ASequenceGoesOnWithTheTweensWhoseTargetsRemain) {
  GameObject& gone = GameObject::Create("Gone");
  Transform& kept = GameObject::Create("Kept").transform();
  Tweens::Sequence()
      .Append(DOScale(kept, 2.0f, 1.0f).SetEase(Ease::Linear))
      .Join(DOScale(gone.transform(), 2.0f, 1.0f))
      .Append(DOLocalMoveX(gone.transform(), 5.0f, 1.0f))
      .Append(DOLocalMoveX(kept, 5.0f, 1.0f).SetEase(Ease::Linear));
  Frames(2);
  Object::Destroy(gone);
  world.StepSeconds(2.25, kFrame);
  EXPECT_EQ(kept.localScale(), glm::vec3(2.0f));
  EXPECT_FLOAT_EQ(kept.localPosition().x, 2.5f);
}

TEST_F(TweenSequenceTest, SequencesNest) {
  Value v;
  TweenSequence inner = Tweens::Sequence().Append(v.To(1.0f, 0.5f)).Append(v.To(0.0f, 0.5f));
  TweenSequence outer = Tweens::Sequence().AppendInterval(0.5f).Append(inner).SetLoops(2);
  EXPECT_FLOAT_EQ(outer.Duration(), 3.0f);
  world.StepSeconds(0.75, kFrame);
  EXPECT_FLOAT_EQ(v.value, 0.5f);
  world.StepSeconds(1.0, kFrame);
  EXPECT_FLOAT_EQ(v.value, 0.0f);  // the second pass waits its interval
  world.StepSeconds(0.5, kFrame);
  EXPECT_FLOAT_EQ(v.value, 0.5f);
}

TEST_F(TweenSequenceTest, KillingATargetLeavesItsTweensInsideSequencesAlone) {
  Transform& t = GameObject::Create("Star").transform();
  TweenSequence s = Tweens::Sequence().Append(DOScale(t, 2.0f, 1.0f));
  EXPECT_EQ(Tweens::Kill(&t), 0);
  EXPECT_FALSE(Tweens::IsTweening(&t));
  TweenSequence owned = Tweens::Sequence(&t).Append(DOScale(t, 2.0f, 1.0f));
  EXPECT_TRUE(Tweens::IsTweening(&t));
  EXPECT_EQ(Tweens::Kill(&t), 1);
  EXPECT_TRUE(s.IsActive());
  EXPECT_FALSE(owned.IsActive());
}

}  // namespace
