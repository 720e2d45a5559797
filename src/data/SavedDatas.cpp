#include "data/SavedDatas.h"

#include "platform/io/JsonFieldReader.h"

using platform::Json;

namespace {

Json FlagsToJson(const std::optional<SavedDatas::DailyFlags>& flags) {
  Json list = Json::array();
  if (flags) {
    for (bool flag : *flags) list.push_back(flag);
  }
  return list;
}

Json FamousToJson(const std::vector<FamousLevelData>& famous) {
  Json list = Json::array();
  for (const FamousLevelData& entry : famous) {
    list.push_back(Json{{"unlocked", entry.unlocked}, {"RVCount", entry.RVCount}, {"done", entry.done}});
  }
  return list;
}

// The daily flags are a fixed array of three: an empty list is how an absent array is
// written; any other length cannot be used by the missions.
bool ReadFlags(JsonFieldReader& reader, const char* key, std::optional<SavedDatas::DailyFlags>& out) {
  if (!reader.Contains(key)) return reader.ok();
  std::vector<bool> flags;
  if (!reader.Field(key, flags)) return false;
  if (flags.empty()) {
    out.reset();
    return true;
  }
  if (flags.size() != SavedDatas::kDailyMissionCount) {
    return reader.Fail(key, "expected 3 entries, got " + std::to_string(flags.size()));
  }
  out = SavedDatas::DailyFlags{flags[0], flags[1], flags[2]};
  return true;
}

void ReadFamous(JsonFieldReader& reader, FamousLevelData& entry) {
  reader.Field("unlocked", entry.unlocked);
  reader.Field("RVCount", entry.RVCount);
  reader.Field("done", entry.done);
}

template <class T>
void PadTo(std::vector<T>& list, size_t count, const T& filler) {
  while (list.size() < count) list.push_back(filler);
}

}  // namespace

Json SavedDatas::ToJson() const {
  Json json = Json::object();
  json["lastApplicationLaunchTime"] = lastApplicationLaunchTime;
  json["consecutiveDaysLaunches"] = consecutiveDaysLaunches;
  json["dayCount"] = dayCount;
  json["lastApplicationQuitTime"] = lastApplicationQuitTime;
  json["lastVIPDailyGiftTime"] = lastVIPDailyGiftTime;
  json["firstApplicationLaunchTime"] = firstApplicationLaunchTime;
  json["lastWeeklySubPopupSeenTime"] = lastWeeklySubPopupSeenTime;
  json["sessionCount"] = sessionCount;
  json["lifetimeCollect"] = lifetimeCollect;
  json["rateboxShown"] = rateboxShown;
  json["coins"] = coins;
  json["diamonds"] = diamonds;
  json["xp"] = xp;
  json["hardCurrencies"] = hardCurrencies;
  json["policeStationLevel"] = policeStationLevel;
  json["levelFinishedCount"] = levelFinishedCount;
  json["coldCaseFinishedCount"] = coldCaseFinishedCount;
  json["finishedCases"] = finishedCases;
  json["famousLevelDatas"] = FamousToJson(famousLevelDatas);
  json["vipLevelDones"] = vipLevelDones;
  json["secretLevelDones"] = secretLevelDones;
  json["todaySecretCaseDone"] = todaySecretCaseDone;
  json["dailySessionMinigameCounts"] = dailySessionMinigameCounts;
  json["dailySessionSoftCurrencyGained"] = dailySessionSoftCurrencyGained;
  json["dailySessionHardCurrencyGained"] = dailySessionHardCurrencyGained;
  json["dailySessionRegularCaseFinishedCount"] = dailySessionRegularCaseFinishedCount;
  json["dailySessionColdCaseFinishedCount"] = dailySessionColdCaseFinishedCount;
  json["dailyMissionClaimeds"] = FlagsToJson(dailyMissionClaimeds);
  json["dailyMissionCompleteds"] = FlagsToJson(dailyMissionCompleteds);
  json["haveCompleteTutorial"] = haveCompleteTutorial;
  json["nextCollectTime"] = nextCollectTime;
  return json;
}

bool SavedDatas::FromJson(const Json& json, std::string& error) {
  SavedDatas read = *this;
  JsonFieldReader reader(json, "");
  reader.Field("lastApplicationLaunchTime", read.lastApplicationLaunchTime);
  reader.Field("consecutiveDaysLaunches", read.consecutiveDaysLaunches);
  reader.Field("dayCount", read.dayCount);
  reader.Field("lastApplicationQuitTime", read.lastApplicationQuitTime);
  reader.Field("lastVIPDailyGiftTime", read.lastVIPDailyGiftTime);
  reader.Field("firstApplicationLaunchTime", read.firstApplicationLaunchTime);
  reader.Field("lastWeeklySubPopupSeenTime", read.lastWeeklySubPopupSeenTime);
  reader.Field("sessionCount", read.sessionCount);
  reader.Field("lifetimeCollect", read.lifetimeCollect);
  reader.Field("rateboxShown", read.rateboxShown);
  reader.Field("coins", read.coins);
  reader.Field("diamonds", read.diamonds);
  reader.Field("xp", read.xp);
  reader.Field("hardCurrencies", read.hardCurrencies);
  reader.Field("policeStationLevel", read.policeStationLevel);
  reader.Field("levelFinishedCount", read.levelFinishedCount);
  reader.Field("coldCaseFinishedCount", read.coldCaseFinishedCount);
  reader.Field("finishedCases", read.finishedCases);
  reader.Objects<FamousLevelData>("famousLevelDatas", read.famousLevelDatas, ReadFamous);
  reader.Field("vipLevelDones", read.vipLevelDones);
  reader.Field("secretLevelDones", read.secretLevelDones);
  reader.Field("todaySecretCaseDone", read.todaySecretCaseDone);
  reader.Field("dailySessionMinigameCounts", read.dailySessionMinigameCounts);
  reader.Field("dailySessionSoftCurrencyGained", read.dailySessionSoftCurrencyGained);
  reader.Field("dailySessionHardCurrencyGained", read.dailySessionHardCurrencyGained);
  reader.Field("dailySessionRegularCaseFinishedCount", read.dailySessionRegularCaseFinishedCount);
  reader.Field("dailySessionColdCaseFinishedCount", read.dailySessionColdCaseFinishedCount);
  ReadFlags(reader, "dailyMissionClaimeds", read.dailyMissionClaimeds);
  ReadFlags(reader, "dailyMissionCompleteds", read.dailyMissionCompleteds);
  reader.Field("haveCompleteTutorial", read.haveCompleteTutorial);
  reader.Field("nextCollectTime", read.nextCollectTime);
  if (!reader.ok()) {
    error = reader.error();
    return false;
  }
  *this = std::move(read);
  return true;
}

void SavedDatas::Upgrade() {
  // finishedCases and the three case lists always exist here (possibly empty); only the
  // daily arrays can be absent.
  if (!dailyMissionClaimeds) dailyMissionClaimeds = DailyFlags{};
  if (!dailyMissionCompleteds) dailyMissionCompleteds = DailyFlags{};
  PadTo(famousLevelDatas, kFamousLevelCount, FamousLevelData{});
  PadTo(vipLevelDones, kVIPLevelCount, false);
  PadTo(dailySessionMinigameCounts, kDailyMissionCount, 0);
  PadTo(secretLevelDones, kSecretLevelCount, false);
}
