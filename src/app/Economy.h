#pragma once
// The two currencies and the prices and rewards that depend on the configuration. The
// balances change only here: each change keeps the day's mission totals when asked, requests
// a save within a second and raises the application manager's change event for the currency.
// The application manager offers these operations under the same names.
#include <cstdint>

class Economy {
 public:
  static void AddCoins(uint64_t value, bool increaseDailyMission);
  // Callers check the balance first; a removal past it empties the balance.
  static void RemoveCoins(uint64_t value);
  static void AddHardCurrency(uint64_t value, bool increaseDailyMission);
  static void RemoveHardCurrency(uint64_t value);

  static int32_t GetCurrentColdCaseCost();
  static uint64_t GetCurrentPoliceStationUpgradeCost();
  static uint64_t GetFreeMoneyRVReward();
  static int32_t GetFamousReward();
  static int32_t GetVipCaseReward();
  static int32_t GetSecretCaseReward();
  static int32_t GetFamousHardPrice();

  // The price of the upgrade after `upgradesBought`, from the price of the first one.
  static uint64_t UpgradeCost(uint64_t startUpgradeCost, int32_t upgradesBought);
};
