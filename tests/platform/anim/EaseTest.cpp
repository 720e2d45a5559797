#include "platform/anim/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using platform::Ease;
using platform::EaseValue;
using platform::Punch;

namespace {

constexpr Ease kAllEases[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

float Highest(Ease ease, float amplitude, float period) {
  float highest = 0.0f;
  for (int step = 0; step <= 1000; ++step) {
    highest = std::max(highest, EaseValue(ease, static_cast<float>(step) / 1000.0f, amplitude, period));
  }
  return highest;
}

}  // namespace

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (Ease ease : kAllEases) {
    EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << static_cast<int>(ease);
    EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << static_cast<int>(ease);
    EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << "t is held to [0, 1]";
    EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << "t is held to [0, 1]";
  }
}

TEST(EaseTest, EveryInOutEaseIsHalfWayAtHalfTime) {
  for (Ease ease :
       {Ease::Linear, Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
        Ease::InOutExpo, Ease::InOutCirc, Ease::InOutElastic, Ease::InOutBack, Ease::InOutBounce}) {
    EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-5f) << static_cast<int>(ease);
  }
}

TEST(EaseTest, ValuesInsideTheTween) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
      {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
      {Ease::OutBounce, 0.5f, 7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f},
  };
  for (const Case& test : cases) EXPECT_NEAR(EaseValue(test.ease, test.t), test.expected, 1e-5f) << test.t;
}

TEST(EaseTest, BackAndElasticEasesOvershoot) {
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(Highest(Ease::OutBack, 1, 0), 1.0f);
  EXPECT_GT(Highest(Ease::OutElastic, 1, 0), 1.0f);
}

TEST(EaseTest, ElasticAmplitudeAndPeriodShapeTheSwings) {
  EXPECT_GT(Highest(Ease::OutElastic, 2.0f, 0.0f), Highest(Ease::OutElastic, 1.0f, 0.0f) + 0.1f);
  EXPECT_FLOAT_EQ(Highest(Ease::OutElastic, 0.5f, 0.0f), Highest(Ease::OutElastic, 1.0f, 0.0f))
      << "amplitudes below 1 count as 1";
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutElastic, 0.3f, 1.0f, 0.3f), EaseValue(Ease::OutElastic, 0.3f))
      << "0.3 is the default period";
  EXPECT_NE(EaseValue(Ease::OutElastic, 0.3f, 1.0f, 0.6f), EaseValue(Ease::OutElastic, 0.3f));
  EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.3f, 3.0f, 0.6f), EaseValue(Ease::InQuad, 0.3f))
      << "other eases ignore the elastic shape";
}

TEST(EaseTest, APunchStartsAndEndsAtRest) {
  for (int vibrato : {0, 1, 5, 10}) {
    for (float elasticity : {0.0f, 0.5f, 1.0f}) {
      EXPECT_EQ(Punch(0.0f, vibrato, elasticity), 0.0f) << vibrato << " " << elasticity;
      EXPECT_EQ(Punch(1.0f, vibrato, elasticity), 0.0f) << vibrato << " " << elasticity;
    }
  }
}

TEST(EaseTest, PunchSwingsDecayAndElasticityScalesTheBackSwings) {
  const int vibrato = 4;  // full swings at 1/4 of the duration each: first peak at t = 1/16
  EXPECT_NEAR(Punch(1.0f / 16.0f, vibrato, 1.0f), 15.0f / 16.0f, 1e-5f);
  EXPECT_GT(Punch(1.0f / 16.0f, vibrato, 1.0f), Punch(9.0f / 16.0f, vibrato, 1.0f)) << "later swings are smaller";

  const float backSwing = 3.0f / 16.0f;
  EXPECT_NEAR(Punch(backSwing, vibrato, 1.0f), -13.0f / 16.0f, 1e-5f);
  EXPECT_NEAR(Punch(backSwing, vibrato, 0.5f), -13.0f / 32.0f, 1e-5f);
  EXPECT_EQ(Punch(backSwing, vibrato, 0.0f), 0.0f) << "no swing back past the start";
}
