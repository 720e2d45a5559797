// The currency operations, prices and rewards.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/ApplicationManager.h"
#include "data/GameConfig.h"
#include "data/GameDatas.h"
#include "platform/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

using Change = std::pair<uint64_t, uint64_t>;

class EconomyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = &platform::GameObject::Create("ApplicationManager").AddComponent<ApplicationManager>();
    datas = ApplicationManager::datas();
    world.Step(2, 0.0);  // the first start loads the (empty) progress
    ASSERT_TRUE(ApplicationManager::utcInitialized());
    ApplicationManager::onCoinsChange->Add([this](uint64_t o, uint64_t n) { coinChanges.emplace_back(o, n); });
    ApplicationManager::onHardChange->Add([this](uint64_t o, uint64_t n) { hardChanges.emplace_back(o, n); });
  }

  // Whether a save is on its way: one second of real time writes the dirty data.
  bool SaveRequested() {
    datas->dirty = true;
    world.Step(70);
    return !datas->dirty;
  }

  support::TestWorld world;
  ApplicationManager* manager = nullptr;
  GameDatas* datas = nullptr;
  std::vector<Change> coinChanges;
  std::vector<Change> hardChanges;
};

TEST_F(EconomyTest, AddingCoinsRaisesTheChangeAndRequestsASave) {
  datas->coins(100);
  ApplicationManager::AddCoins(50, true);
  EXPECT_EQ(datas->coins(), 150u);
  EXPECT_EQ(datas->dailySessionSoftCurrencyGained(), 50u);
  EXPECT_EQ(coinChanges, (std::vector<Change>{{100, 150}}));
  EXPECT_TRUE(SaveRequested());
}

TEST_F(EconomyTest, AddingNothingStillRaisesTheChangeAndRequestsASave) {
  datas->coins(7);
  ApplicationManager::AddCoins(0, true);
  EXPECT_EQ(coinChanges, (std::vector<Change>{{7, 7}}));
  EXPECT_TRUE(SaveRequested());
}

TEST_F(EconomyTest, MissionRewardsDoNotCountForTheMissions) {
  ApplicationManager::AddCoins(500, false);
  ApplicationManager::AddHardCurrency(5, false);
  EXPECT_EQ(datas->coins(), 500u);
  EXPECT_EQ(datas->hardCurrencies(), 5u);
  EXPECT_EQ(datas->dailySessionSoftCurrencyGained(), 0u);
  EXPECT_EQ(datas->dailySessionHardCurrencyGained(), 0u);
}

TEST_F(EconomyTest, HardCurrencyHasItsOwnTotalAndEvent) {
  ApplicationManager::AddHardCurrency(3, true);
  ApplicationManager::AddHardCurrency(2, true);
  EXPECT_EQ(datas->hardCurrencies(), 5u);
  EXPECT_EQ(datas->dailySessionHardCurrencyGained(), 5u);
  EXPECT_EQ(datas->dailySessionSoftCurrencyGained(), 0u);
  EXPECT_EQ(hardChanges, (std::vector<Change>{{0, 3}, {3, 5}}));
  EXPECT_TRUE(coinChanges.empty());
}

TEST_F(EconomyTest, RemovingLeavesTheDailyTotalsAlone) {
  ApplicationManager::AddCoins(1000, true);
  ApplicationManager::AddHardCurrency(40, true);
  coinChanges.clear();
  hardChanges.clear();
  ApplicationManager::RemoveCoins(250);
  ApplicationManager::RemoveHardCurrency(40);
  EXPECT_EQ(datas->coins(), 750u);
  EXPECT_EQ(datas->hardCurrencies(), 0u);
  EXPECT_EQ(datas->dailySessionSoftCurrencyGained(), 1000u);
  EXPECT_EQ(datas->dailySessionHardCurrencyGained(), 40u);
  EXPECT_EQ(coinChanges, (std::vector<Change>{{1000, 750}}));
  EXPECT_EQ(hardChanges, (std::vector<Change>{{40, 0}}));
  EXPECT_TRUE(SaveRequested());
}

TEST_F(EconomyTest, RemovingMoreThanTheBalanceEmptiesItInsteadOfWrappingAround) {
  datas->hardCurrencies(10);
  ApplicationManager::RemoveHardCurrency(11);
  EXPECT_EQ(datas->hardCurrencies(), 0u);
  EXPECT_EQ(hardChanges, (std::vector<Change>{{10, 0}}));
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "removing 11 hard currency from a balance of 10"));
}

TEST_F(EconomyTest, PoliceStationUpgradeCosts) {
  const std::pair<int32_t, uint64_t> costs[] = {{0, 500},    {1, 750},    {5, 1750},   {6, 2000},   {7, 2500},
                                                {22, 10000}, {23, 12500}, {26, 20000}, {27, 25000}, {30, 40000}};
  for (const auto& [level, cost] : costs) {
    datas->policeStationLevel(level);
    EXPECT_EQ(ApplicationManager::GetCurrentPoliceStationUpgradeCost(), cost) << "after " << level << " upgrades";
  }
}

TEST_F(EconomyTest, TheUpgradeCostStartsFromTheConfiguredFirstPrice) {
  ApplicationManager::config()->game.startUpgradeCost = 800;
  datas->policeStationLevel(6);
  EXPECT_EQ(ApplicationManager::GetCurrentPoliceStationUpgradeCost(), 2300u);
}

TEST_F(EconomyTest, EachColdCaseWonRaisesThePriceOfTheNext) {
  EXPECT_EQ(ApplicationManager::GetCurrentColdCaseCost(), 5);
  datas->coldCaseFinishedCount(3);
  EXPECT_EQ(ApplicationManager::GetCurrentColdCaseCost(), 8);
}

TEST_F(EconomyTest, RewardsAndPricesComeFromTheConfiguration) {
  EXPECT_EQ(ApplicationManager::GetFreeMoneyRVReward(), 1000u);
  EXPECT_EQ(ApplicationManager::GetFamousReward(), 5000);
  EXPECT_EQ(ApplicationManager::GetVipCaseReward(), 10000);
  EXPECT_EQ(ApplicationManager::GetSecretCaseReward(), 5000);
  EXPECT_EQ(ApplicationManager::GetFamousHardPrice(), 40);
  GameSettings& game = ApplicationManager::config()->game;
  game.freeMoneyRVReward = 1500;
  game.famousReward = 6000;
  game.vipReward = 12000;
  game.secretReward = 7000;
  game.famousHardPrice = 45;
  EXPECT_EQ(ApplicationManager::GetFreeMoneyRVReward(), 1500u);
  EXPECT_EQ(ApplicationManager::GetFamousReward(), 6000);
  EXPECT_EQ(ApplicationManager::GetVipCaseReward(), 12000);
  EXPECT_EQ(ApplicationManager::GetSecretCaseReward(), 7000);
  EXPECT_EQ(ApplicationManager::GetFamousHardPrice(), 45);
}

TEST_F(EconomyTest, WithoutAManagerTheBalancesCannotChange) {
  platform::Object::Destroy(manager->gameObject());
  world.Step();
  ApplicationManager::AddCoins(10, true);
  EXPECT_TRUE(coinChanges.empty());
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "Economy - a gain without an application manager"));
}

}  // namespace
