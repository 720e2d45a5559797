#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using platform::Random;

std::vector<int> Draws(uint32_t seed, int count) {
  Random::InitState(seed);
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(Random::Range(0, 1000000));
  return out;
}

TEST(RandomTest, SameSeedReplaysTheSameSequence) {
  const std::vector<int> first = Draws(1234, 50);
  const std::vector<int> again = Draws(1234, 50);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, Draws(1235, 50));
}

TEST(RandomTest, SeedingMidStreamRestartsIt) {
  Random::InitState(7);
  const float a = Random::value();
  const int b = Random::Range(-50, 50);
  Random::Range(0, 10);
  Random::InitState(7);
  EXPECT_EQ(a, Random::value());
  EXPECT_EQ(b, Random::Range(-50, 50));
}

struct IntRangeCase {
  int min;
  int max;
};

class RandomIntRangeTest : public testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRangeTest, StaysInsideTheHalfOpenRange) {
  const IntRangeCase c = GetParam();
  Random::InitState(99);
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(c.min, c.max);
    ASSERT_GE(v, c.min);
    ASSERT_LT(v, c.max);
  }
}

INSTANTIATE_TEST_SUITE_P(Random, RandomIntRangeTest,
                         testing::Values(IntRangeCase{0, 1}, IntRangeCase{0, 2}, IntRangeCase{-5, 5},
                                         IntRangeCase{-10, -3}, IntRangeCase{INT_MIN, INT_MAX},
                                         IntRangeCase{INT_MAX - 3, INT_MAX}));

TEST(RandomTest, EmptyOrReversedIntRangeAnswersTheMinimum) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(9, 2), 9);
}

TEST(RandomTest, IntRangeReachesEveryValueEvenly) {
  Random::InitState(2024);
  std::vector<int> counts(6, 0);
  const int draws = 60000;
  for (int i = 0; i < draws; ++i) ++counts[Random::Range(0, 6)];
  for (int n : counts) {
    EXPECT_GT(n, draws / 6 * 9 / 10);
    EXPECT_LT(n, draws / 6 * 11 / 10);
  }
}

TEST(RandomTest, FloatRangeStaysInsideTheClosedRange) {
  Random::InitState(3);
  float lowest = 10.0f;
  float highest = -10.0f;
  for (int i = 0; i < 5000; ++i) {
    const float v = Random::Range(-2.5f, 4.0f);
    ASSERT_GE(v, -2.5f);
    ASSERT_LE(v, 4.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  // The draws spread over the whole range rather than a corner of it.
  EXPECT_LT(lowest, -2.0f);
  EXPECT_GT(highest, 3.5f);
}

TEST(RandomTest, ReversedFloatRangeStaysBetweenItsEnds) {
  Random::InitState(4);
  for (int i = 0; i < 1000; ++i) {
    const float v = Random::Range(1.0f, -1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 1.0f);
  }
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, ValueIsBetweenZeroAndOneWithAMeanNearAHalf) {
  Random::InitState(5);
  double sum = 0.0;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
  }
  EXPECT_NEAR(sum / draws, 0.5, 0.01);
}

}  // namespace
