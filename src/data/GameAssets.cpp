#include "data/GameAssets.h"

#include "platform/io/JsonFieldReader.h"

namespace {

void ReadMission(JsonFieldReader& r, MissionInfo& m) {
  r.Name("missionType", m.missionType, &MissionTypeFromName, "a mission type");
  r.Name("miniGameType", m.miniGameType, &MiniGameTypeFromName, "a minigame type");
  r.Field("subGameType", m.subGameType);
  r.Field("value", m.value);
  r.Field("rewardIsHardCurrency", m.rewardIsHardCurrency);
  r.Field("reward", m.reward);
  r.RejectUnknownKeys();
}

void ReadMissionSet(JsonFieldReader& r, DailyMissionInfos& set) {
  r.Objects<MissionInfo>("missions", set.missions, ReadMission);
  r.RejectUnknownKeys();
}

void ReadPredefined(JsonFieldReader& r, PredefinedLevels& p) {
  r.Field("levelIDs", p.levelIDs);
  r.RejectUnknownKeys();
}

}  // namespace

bool GameAssets::FromJson(const platform::Json& json, std::string& error) {
  GameAssets read = *this;
  JsonFieldReader r(json, "");
  r.Field("testLevel", read.testLevel);
  r.Field("selectLevelInOrder", read.selectLevelInOrder);
  r.Field("levels", read.levels);
  r.Field("newLevels", read.newLevels);
  r.Field("famousLevels", read.famousLevels);
  r.Field("vipLevels", read.vipLevels);
  r.Field("secretLevels", read.secretLevels);
  r.Objects<DailyMissionInfos>("dailyMissions", read.dailyMissions, ReadMissionSet);
  r.Field("badges", read.badges);
  r.Objects<PredefinedLevels>("predefinedLevels", read.predefinedLevels, ReadPredefined);
  r.Objects<PredefinedLevels>("predefinedNewLevels", read.predefinedNewLevels, ReadPredefined);
  r.Field("photoEvidencesRenderTexture", read.photoEvidencesRenderTexture);
  r.Field("faceSprites", read.faceSprites);
  r.Field("weaponSprites", read.weaponSprites);
  r.Field("dnaSprites", read.dnaSprites);
  r.Field("fingerprintSprites", read.fingerprintSprites);
  r.RejectUnknownKeys();
  if (!r.ok()) {
    error = r.error();
    return false;
  }
  *this = std::move(read);
  return true;
}
