// The numbers a player feels (rewards, prices, timings) as the configuration starts and as the
// game ships them: the values the booted game holds from the file it installs.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "data/GameConfig.h"
#include "tests/app/GameFixture.h"

namespace {

using apptest::GameFixture;

class ConfigValuesTest : public GameFixture {};

TEST_F(ConfigValuesTest, TheNumbersAPlayerFeelsAsTheyStartAndAsTheGameShipsThem) {
  struct Value {
    const char* name;
    std::function<double(const GameConfig&)> read;
    double byDefault;
    double shipped;
  };
  const Value values[] = {
      {"targetFrameRate", [](const GameConfig& c) { return c.application.targetFrameRate; }, 60, 60},
      {"enableAds", [](const GameConfig& c) { return c.application.enableAds; }, false, true},
      {"lifetimeCollectBeforeInterstitial", [](const GameConfig& c) { return c.ads.lifetimeCollectBeforeInterstitial; },
       1, 1},
      {"minimumCaseRewardGap", [](const GameConfig& c) { return c.game.minimumCaseRewardGap; }, 5, 5},
      {"worstCaseMaxReward", [](const GameConfig& c) { return c.game.worstCaseMaxReward; }, 11, 11},
      {"midCaseMaxReward", [](const GameConfig& c) { return c.game.midCaseMaxReward; }, 22, 22},
      {"bestCaseMaxReward", [](const GameConfig& c) { return c.game.bestCaseMaxReward; }, 32, 32},
      {"coldCaseReward", [](const GameConfig& c) { return c.game.coldCaseReward; }, 150, 150},
      {"rewardMultiplier", [](const GameConfig& c) { return c.game.rewardMultiplier; }, 10, 10},
      {"freeMoneyRVReward", [](const GameConfig& c) { return c.game.freeMoneyRVReward; }, 1000, 1000},
      {"famousReward", [](const GameConfig& c) { return c.game.famousReward; }, 5000, 5000},
      {"famousHardPrice", [](const GameConfig& c) { return c.game.famousHardPrice; }, 40, 40},
      {"vipReward", [](const GameConfig& c) { return c.game.vipReward; }, 10000, 10000},
      {"secretReward", [](const GameConfig& c) { return c.game.secretReward; }, 5000, 5000},
      {"hapticTimer", [](const GameConfig& c) { return c.game.hapticTimer; }, 0.2, 0.2},
      {"startUpgradeCost", [](const GameConfig& c) { return static_cast<double>(c.game.startUpgradeCost); }, 500, 500},
      {"maxUpgradeCost", [](const GameConfig& c) { return static_cast<double>(c.game.maxUpgradeCost); }, 3000, 3000},
      {"snappingDistance", [](const GameConfig& c) { return c.game.snappingDistance; }, 1, 1},
      {"revealBrushTime", [](const GameConfig& c) { return c.game.revealBrushTime; }, 1.75, 1.75},
      {"detectionRadius", [](const GameConfig& c) { return c.game.detectionRadius; }, 0.8, 0.8},
  };
  Launch(apptest::Utc(2027, 3, 10, 12));
  const GameConfig& shipped = *ApplicationManager::config();
  const GameConfig fresh;
  for (const Value& value : values) {
    SCOPED_TRACE(value.name);
    EXPECT_FLOAT_EQ(static_cast<float>(value.read(fresh)), static_cast<float>(value.byDefault));
    EXPECT_FLOAT_EQ(static_cast<float>(value.read(shipped)), static_cast<float>(value.shipped));
  }
  // Content only: no default.
  EXPECT_EQ(shipped.game.rewardRankSteps, (std::vector<int32_t>{100, 160, 230}));
  EXPECT_EQ(shipped.game.changeOfBadgeLevels, (std::vector<int32_t>{1, 3, 6, 10, 15, 25}));
}

}  // namespace
