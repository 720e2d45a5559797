#pragma once
// The progress record: everything the game remembers about the player's progress. It is
// stored as JSON text with its fields as keys, in this order.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/FamousLevelData.h"
#include "platform/core/Json.h"

struct SavedDatas {
  static constexpr const char* FILENAME = "product.sav";
  static constexpr size_t kFamousLevelCount = 14;
  static constexpr size_t kVIPLevelCount = 5;
  static constexpr size_t kSecretLevelCount = 7;
  static constexpr size_t kDailyMissionCount = 3;
  using DailyFlags = std::array<bool, kDailyMissionCount>;

  uint32_t lastApplicationLaunchTime = 0;  // UTC seconds of the last return from the background
  uint32_t consecutiveDaysLaunches = 0;
  uint32_t dayCount = 0;                 // day changes applied; picks the day's mission set
  uint32_t lastApplicationQuitTime = 0;  // UTC seconds of the last pause or quit
  uint32_t lastVIPDailyGiftTime = 0;
  uint32_t firstApplicationLaunchTime = 0;
  uint32_t lastWeeklySubPopupSeenTime = 0;
  uint32_t sessionCount = 0;
  uint32_t lifetimeCollect = 0;
  int32_t rateboxShown = 0;
  uint64_t coins = 0;
  uint64_t diamonds = 1;  // the player's rank
  uint64_t xp = 0;        // progress within the rank, 0 to 9
  uint64_t hardCurrencies = 0;
  int32_t policeStationLevel = 0;
  int32_t levelFinishedCount = 0;
  int32_t coldCaseFinishedCount = 0;
  std::vector<int32_t> finishedCases;  // regular and cold cases won, each once
  std::vector<FamousLevelData> famousLevelDatas;
  std::vector<bool> vipLevelDones;
  std::vector<bool> secretLevelDones;
  bool todaySecretCaseDone = false;
  std::vector<int32_t> dailySessionMinigameCounts;  // one per mission slot; empty until upgraded
  uint64_t dailySessionSoftCurrencyGained = 0;
  uint64_t dailySessionHardCurrencyGained = 0;
  int32_t dailySessionRegularCaseFinishedCount = 0;
  int32_t dailySessionColdCaseFinishedCount = 0;
  std::optional<DailyFlags> dailyMissionClaimeds;    // absent until upgraded
  std::optional<DailyFlags> dailyMissionCompleteds;  // absent until upgraded
  bool haveCompleteTutorial = false;
  uint32_t nextCollectTime = 0;  // UTC seconds from which the station's earnings can be collected

  // The record's fields, each named once, in declaration order (the order of the keys in
  // the stored text). Writing and reading both visit this list, visit(key, field), so a
  // field cannot be written and then forgotten by the reader.
  template <class Record, class Visitor>
  static void Serialise(Record& record, Visitor& visit) {
    visit("lastApplicationLaunchTime", record.lastApplicationLaunchTime);
    visit("consecutiveDaysLaunches", record.consecutiveDaysLaunches);
    visit("dayCount", record.dayCount);
    visit("lastApplicationQuitTime", record.lastApplicationQuitTime);
    visit("lastVIPDailyGiftTime", record.lastVIPDailyGiftTime);
    visit("firstApplicationLaunchTime", record.firstApplicationLaunchTime);
    visit("lastWeeklySubPopupSeenTime", record.lastWeeklySubPopupSeenTime);
    visit("sessionCount", record.sessionCount);
    visit("lifetimeCollect", record.lifetimeCollect);
    visit("rateboxShown", record.rateboxShown);
    visit("coins", record.coins);
    visit("diamonds", record.diamonds);
    visit("xp", record.xp);
    visit("hardCurrencies", record.hardCurrencies);
    visit("policeStationLevel", record.policeStationLevel);
    visit("levelFinishedCount", record.levelFinishedCount);
    visit("coldCaseFinishedCount", record.coldCaseFinishedCount);
    visit("finishedCases", record.finishedCases);
    visit("famousLevelDatas", record.famousLevelDatas);
    visit("vipLevelDones", record.vipLevelDones);
    visit("secretLevelDones", record.secretLevelDones);
    visit("todaySecretCaseDone", record.todaySecretCaseDone);
    visit("dailySessionMinigameCounts", record.dailySessionMinigameCounts);
    visit("dailySessionSoftCurrencyGained", record.dailySessionSoftCurrencyGained);
    visit("dailySessionHardCurrencyGained", record.dailySessionHardCurrencyGained);
    visit("dailySessionRegularCaseFinishedCount", record.dailySessionRegularCaseFinishedCount);
    visit("dailySessionColdCaseFinishedCount", record.dailySessionColdCaseFinishedCount);
    visit("dailyMissionClaimeds", record.dailyMissionClaimeds);
    visit("dailyMissionCompleteds", record.dailyMissionCompleteds);
    visit("haveCompleteTutorial", record.haveCompleteTutorial);
    visit("nextCollectTime", record.nextCollectTime);
  }

  // The record as JSON, keys in declaration order; an absent list is written as [].
  platform::Json ToJson() const;

  // Overwrites the fields the text has; the others keep their values. On a text of the
  // wrong shape the record is left untouched and `error` says where.
  bool FromJson(const platform::Json& json, std::string& error);

  // Brings a record of any older version to the current shape: missing lists are created
  // and short ones padded; longer lists stay as they are.
  void Upgrade();

  bool operator==(const SavedDatas&) const = default;
};
