#include "platform/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using platform::AnimationCurve;
using platform::Keyframe;
using platform::WrapMode;

TEST(AnimationCurveTest, PassesThroughEveryKey) {
  const AnimationCurve curve{Keyframe{0, 1, 0, 3}, Keyframe{0.5f, -2, 5, -1}, Keyframe{2, 4, 2, 0}};

  for (const Keyframe& key : curve.keys()) EXPECT_FLOAT_EQ(curve.Evaluate(key.time), key.value) << key.time;
}

TEST(AnimationCurveTest, FollowsTheTangentsBetweenKeys) {
  struct Case {
    AnimationCurve curve;
    float time;
    float expected;
  };
  const Case cases[] = {
      // Matching slopes reproduce the straight line.
      {AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
      {AnimationCurve::Linear(0, 0, 2, 4), 1.5f, 3.0f},
      // Flat ends: -2s^3 + 3s^2.
      {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      // Equal values, slope 1 leaving and arriving: 2s^3 - 3s^2 + s.
      {AnimationCurve{Keyframe{0, 0, 0, 1}, Keyframe{1, 0, 1, 0}}, 0.25f, 0.09375f},
      // Tangents are per unit of time: the same shape stretched to 2 s has twice the bulge.
      {AnimationCurve{Keyframe{0, 0, 0, 1}, Keyframe{2, 0, 1, 0}}, 0.5f, 0.1875f},
  };
  for (const Case& test : cases) EXPECT_NEAR(test.curve.Evaluate(test.time), test.expected, 1e-5f) << test.time;
}

TEST(AnimationCurveTest, WrapModesBeforeAndAfterTheKeys) {
  struct Case {
    WrapMode mode;
    float time;
    float expected;
  };
  // A line from (1, 10) to (3, 30): two seconds long.
  const Case cases[] = {
      {WrapMode::Clamp, 0.0f, 10.0f},    {WrapMode::Clamp, 5.0f, 30.0f},    {WrapMode::Loop, 0.0f, 20.0f},
      {WrapMode::Loop, -0.5f, 15.0f},    {WrapMode::Loop, 3.5f, 15.0f},     {WrapMode::Loop, 4.0f, 20.0f},
      {WrapMode::Loop, 7.0f, 10.0f},     {WrapMode::PingPong, 0.5f, 15.0f}, {WrapMode::PingPong, -1.0f, 30.0f},
      {WrapMode::PingPong, 3.5f, 25.0f}, {WrapMode::PingPong, 4.0f, 20.0f}, {WrapMode::PingPong, 5.0f, 10.0f},
      {WrapMode::PingPong, 6.0f, 20.0f},
  };
  for (const Case& test : cases) {
    AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 30);
    curve.preWrapMode = test.mode;
    curve.postWrapMode = test.mode;
    EXPECT_NEAR(curve.Evaluate(test.time), test.expected, 1e-4f)
        << "mode " << static_cast<int>(test.mode) << " at " << test.time;
  }
}

TEST(AnimationCurveTest, EachSideUsesItsOwnWrapMode) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  curve.preWrapMode = WrapMode::Loop;
  curve.postWrapMode = WrapMode::Clamp;

  EXPECT_NEAR(curve.Evaluate(-0.25f), 0.75f, 1e-5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1.0f);
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndRefusesATakenTime) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(1, 10), 0);
  EXPECT_EQ(curve.AddKey(Keyframe{3, 30, 0, 0}), 1);
  EXPECT_EQ(curve.AddKey(2, 20), 1);
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(2, 99), -1);

  ASSERT_EQ(curve.length(), 4);
  EXPECT_FLOAT_EQ(curve.keys()[2].value, 20.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 20.0f);
}

TEST(AnimationCurveTest, KeysGivenOutOfOrderAreSorted) {
  const AnimationCurve curve{Keyframe{2, 20}, Keyframe{0, 0}, Keyframe{1, 10}};

  EXPECT_FLOAT_EQ(curve.keys().front().time, 0.0f);
  EXPECT_FLOAT_EQ(curve.keys().back().time, 2.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 10.0f);
}

TEST(AnimationCurveTest, CurvesWithoutSpan) {
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);

  AnimationCurve single{Keyframe{1, 7}};
  single.preWrapMode = WrapMode::Loop;
  single.postWrapMode = WrapMode::PingPong;
  for (float time : {-3.0f, 1.0f, 9.0f}) EXPECT_FLOAT_EQ(single.Evaluate(time), 7.0f) << time;

  const AnimationCurve constant = AnimationCurve::Constant(0, 2, 4);
  for (float time : {-1.0f, 0.7f, 3.0f}) EXPECT_FLOAT_EQ(constant.Evaluate(time), 4.0f) << time;
}

TEST(AnimationCurveTest, AnInfiniteTangentHoldsTheValueUntilTheNextKey) {
  const float step = std::numeric_limits<float>::infinity();
  const AnimationCurve curve{Keyframe{0, 1, 0, step}, Keyframe{1, 5, step, 0}};

  EXPECT_FLOAT_EQ(curve.Evaluate(0.9f), 1.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
}
