#include "services/ExponentialBackOff.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Time.h"
#include "support/TestWorld.h"

using Brannock::Tools::Class::ExponentialBackOff;

namespace {

constexpr double kFrame = 0.001;

class ExponentialBackOffTest : public ::testing::Test {
 protected:
  struct Run {
    int repeat;
    double at;
  };

  // The ads' settings: 1 s, times 1.5, at most 5.
  ExponentialBackOff backOff{[this](int repeat) {
                               runs.push_back({repeat, platform::Time::unscaledTime()});
                             },
                             1.0f, 1.5f, 5};
  support::TestWorld world;
  std::vector<Run> runs;
};

}  // namespace

TEST_F(ExponentialBackOffTest, RetriesComeAfterGrowingWaitsAndTheFifthFailureEndsThem) {
  world.Step(1, kFrame);
  double failedAt = platform::Time::unscaledTime();
  std::vector<double> waits;
  for (int failure = 1; failure <= 4; ++failure) {
    backOff.Failed();
    ASSERT_TRUE(world.StepUntil([&] { return static_cast<int>(runs.size()) == failure; }, 10000, kFrame));
    EXPECT_EQ(runs.back().repeat, failure);
    waits.push_back(runs.back().at - failedAt);
    failedAt = runs.back().at;
  }
  const double expected[] = {1.0, 1.5, 2.25, 3.375};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(waits[i], expected[i], 2 * kFrame) << "retry " << i + 1;

  backOff.Failed();
  EXPECT_TRUE(backOff.failed());
  EXPECT_FALSE(backOff.IsPending());
  world.StepSeconds(20, 0.05);
  EXPECT_EQ(runs.size(), 4u);
}

TEST_F(ExponentialBackOffTest, ASuccessBringsTheDelayBackToTheFirstWait) {
  backOff.Failed();
  backOff.Failed();
  EXPECT_FLOAT_EQ(backOff.currentDelay(), 2.25f);
  backOff.Succeded();
  EXPECT_TRUE(backOff.succeeded());
  EXPECT_FLOAT_EQ(backOff.currentDelay(), 1.0f);
}

TEST_F(ExponentialBackOffTest, ResetCancelsThePendingRetryAndClearsTheCount) {
  backOff.Failed();
  backOff.Reset();
  EXPECT_EQ(backOff.repeatCount(), 0);
  world.StepSeconds(3, 0.05);
  EXPECT_TRUE(runs.empty());
}

TEST_F(ExponentialBackOffTest, StartRunsTheActionAtOnceWithZeroAndCancelsAWait) {
  backOff.Failed();
  backOff.Start();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].repeat, 0);
  EXPECT_TRUE(backOff.IsPending());
  world.StepSeconds(3, 0.05);
  EXPECT_EQ(runs.size(), 1u);
}

TEST_F(ExponentialBackOffTest, ARetryThatIsDueAfterTheBackOffIsGoneDoesNothing) {
  auto shortLived = std::make_unique<ExponentialBackOff>(
      [this](int repeat) {
        runs.push_back({repeat, 0});
      },
      1.0f, 1.5f, 5);
  shortLived->Failed();
  shortLived.reset();
  world.StepSeconds(2, 0.05);
  EXPECT_TRUE(runs.empty());
}
