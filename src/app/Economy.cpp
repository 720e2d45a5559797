#include "app/Economy.h"

#include "app/ApplicationManager.h"
#include "data/GameConfig.h"
#include "data/GameDatas.h"
#include "platform/core/Log.h"

namespace {

using Getter = uint64_t (GameDatas::*)() const;
using Setter = void (GameDatas::*)(uint64_t);

// A balance of the save record, the day's total that its mission gains feed, and the event
// that announces its changes.
struct Currency {
  const char* name;
  Getter balance;
  Setter setBalance;
  Getter gained;
  Setter setGained;
  platform::Event<uint64_t, uint64_t>& changed;
};

Currency Coins() {
  return {"coins",
          &GameDatas::coins,
          &GameDatas::coins,
          &GameDatas::dailySessionSoftCurrencyGained,
          &GameDatas::dailySessionSoftCurrencyGained,
          *ApplicationManager::onCoinsChange};
}

Currency Hard() {
  return {"hard currency",
          &GameDatas::hardCurrencies,
          &GameDatas::hardCurrencies,
          &GameDatas::dailySessionHardCurrencyGained,
          &GameDatas::dailySessionHardCurrencyGained,
          *ApplicationManager::onHardChange};
}

GameDatas* Datas(const char* operation) {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) platform::Log::Error(std::string("Economy - ") + operation + " without an application manager");
  return datas;
}

void Add(const Currency& currency, uint64_t value, bool increaseDailyMission) {
  GameDatas* d = Datas("a gain");
  if (!d) return;
  const uint64_t oldValue = (d->*currency.balance)();
  (d->*currency.setBalance)(oldValue + value);
  if (increaseDailyMission) (d->*currency.setGained)((d->*currency.gained)() + value);
  ApplicationManager::SaveGameDatas();
  currency.changed.Invoke(oldValue, (d->*currency.balance)());
}

void Remove(const Currency& currency, uint64_t value) {
  GameDatas* d = Datas("a removal");
  if (!d) return;
  const uint64_t oldValue = (d->*currency.balance)();
  if (value > oldValue) {
    // Unsigned arithmetic would turn the debt into an enormous balance.
    platform::Log::Error(std::string("Economy - removing ") + std::to_string(value) + " " + currency.name +
                         " from a balance of " + std::to_string(oldValue));
    value = oldValue;
  }
  (d->*currency.setBalance)(oldValue - value);
  ApplicationManager::SaveGameDatas();
  currency.changed.Invoke(oldValue, (d->*currency.balance)());
}

const GameSettings& Settings() {
  static const GameSettings defaults;
  GameConfig* config = ApplicationManager::config();
  return config ? config->game : defaults;
}

// What each upgrade adds to the price of the next one.
uint64_t UpgradeStep(int32_t upgrade) {
  if (upgrade <= 5) return 250;
  if (upgrade <= 21) return 500;
  if (upgrade <= 25) return 2500;
  return 5000;
}

}  // namespace

void Economy::AddCoins(uint64_t value, bool increaseDailyMission) { Add(Coins(), value, increaseDailyMission); }
void Economy::RemoveCoins(uint64_t value) { Remove(Coins(), value); }
void Economy::AddHardCurrency(uint64_t value, bool increaseDailyMission) { Add(Hard(), value, increaseDailyMission); }
void Economy::RemoveHardCurrency(uint64_t value) { Remove(Hard(), value); }

int32_t Economy::GetCurrentColdCaseCost() {
  GameDatas* d = ApplicationManager::datas();
  return (d ? d->coldCaseFinishedCount() : 0) + 5;
}

uint64_t Economy::UpgradeCost(uint64_t startUpgradeCost, int32_t upgradesBought) {
  uint64_t cost = startUpgradeCost;
  for (int32_t k = 0; k < upgradesBought; ++k) cost += UpgradeStep(k);
  return cost;
}

uint64_t Economy::GetCurrentPoliceStationUpgradeCost() {
  GameDatas* d = ApplicationManager::datas();
  return UpgradeCost(Settings().startUpgradeCost, d ? d->policeStationLevel() : 0);
}

uint64_t Economy::GetFreeMoneyRVReward() { return static_cast<uint64_t>(Settings().freeMoneyRVReward); }
int32_t Economy::GetFamousReward() { return Settings().famousReward; }
int32_t Economy::GetVipCaseReward() { return Settings().vipReward; }
int32_t Economy::GetSecretCaseReward() { return Settings().secretReward; }
int32_t Economy::GetFamousHardPrice() { return Settings().famousHardPrice; }
