// The configuration and the catalogue read from the content's files.
#include "data/ConfigLoader.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/GameAssets.h"
#include "data/GameConfig.h"
#include "tests/data/DataFixture.h"

namespace {

using platform::Json;

// DETECTIVE_SOURCE_DIR has to be a string literal supplied by the build; the tests then read the
// real content from the source tree, so editing that content can fail them.
const std::string kContentConfig = std::string(DETECTIVE_SOURCE_DIR) + "/content/config";

TEST(ConfigLoader, TheShippedContentLoads) {
  GameConfig config;
  GameAssets assets;
  std::string error;
  // Fatal, because the indexed reads below need the lists filled; the loader's own error text is
  // printed on failure.
  ASSERT_TRUE(ConfigLoader::Load(kContentConfig, config, assets, error)) << error;
  EXPECT_EQ(config.application.targetFrameRate, 60);
  EXPECT_EQ(config.game.startUpgradeCost, 500u);
  EXPECT_EQ(assets.newLevels.size(), 50u);
  // Positions do not follow the numbers in the names: index 47 holds number 52. Adding, removing
  // or reordering entries moves this check.
  EXPECT_EQ(assets.newLevels[47], "NewLevel52");
  EXPECT_EQ(assets.faceSprites.size(), 45u);
  EXPECT_EQ(assets.faceSprites[44], "vilain-49");
  EXPECT_EQ(assets.weaponSprites.size(), 58u);
  // At least five days of missions that between them use every kind of mission.
  EXPECT_GE(assets.dailyMissions.size(), 5u);
  // A set drops repeats, so its size is the number of different kinds, however many missions share
  // one.
  std::set<MissionType> kinds;
  for (const DailyMissionInfos& set : assets.dailyMissions) {
    EXPECT_GE(set.missions.size(), 3u);
    for (const MissionInfo& m : set.missions) kinds.insert(m.missionType);
  }
  EXPECT_EQ(kinds.size(), 6u);
}

// Only famousReward is given, so it alone may change; the other checks pin defaults inside the
// same section and in sections the file never mentions.
TEST(ConfigLoader, ValuesTheFileLeavesOutKeepTheirDefaults) {
  GameConfig config;
  std::string error;
  ASSERT_TRUE(config.FromJson(Json::parse(R"({"game": {"famousReward": 7000}})"), error)) << error;
  EXPECT_EQ(config.game.famousReward, 7000);
  EXPECT_EQ(config.game.famousHardPrice, 40);
  EXPECT_FLOAT_EQ(config.game.revealBrushTime, 1.75f);
  EXPECT_EQ(config.application.version, "1.0");
  EXPECT_EQ(config.ads.lifetimeCollectBeforeInterstitial, 1);
  EXPECT_EQ(config.ads.banner, AdsSettings::Banner::None);
}

TEST(ConfigLoader, MissionsAreReadWithTheirKindsByName) {
  GameAssets assets;
  std::string error;
  ASSERT_TRUE(assets.FromJson(Json::parse(R"({"dailyMissions": [{"missions": [
      {"missionType": "CheckXMinigameCount", "miniGameType": "RevealBrush", "subGameType": "DNA", "value": 2,
       "rewardIsHardCurrency": true, "reward": 9}]}]})"),
                              error))
      << error;
  // Uses at() so that an empty list throws and fails the test, where operator[] would read out of
  // bounds.
  const MissionInfo& m = assets.dailyMissions.at(0).missions.at(0);
  EXPECT_EQ(m.missionType, MissionType::CheckXMinigameCount);
  EXPECT_EQ(m.miniGameType, MiniGameType::RevealBrush);
  // The string joins the minigame kind and the sub-kind with an underscore, so RevealBrush and DNA
  // give RevealBrush_DNA.
  EXPECT_EQ(m.GetMissionTypeString(), "RevealBrush_DNA");
  EXPECT_TRUE(m.rewardIsHardCurrency);
  EXPECT_EQ(m.reward, 9);
}

// Here message is a fragment to be found in the error, not the whole text, so wording around it
// may change freely.
struct BadConfig {
  const char* json;
  const char* message;
};

// Errors carry the dotted path from the root to the bad value, with a zero-based index for list
// items: in [1, "2"] the string is the second item, hence rewardRankSteps[1]. Keys match by exact
// case, which is why targetFramerate is unknown although targetFrameRate exists.
TEST(ConfigLoader, BadConfigurationNamesTheField) {
  const BadConfig cases[] = {
      {R"({"game": {"famousReward": "lots"}})", "game.famousReward: expected a 32-bit integer, got \"lots\""},
      {R"({"game": {"startUpgradeCost": -5}})", "game.startUpgradeCost: expected an unsigned 64-bit integer"},
      {R"({"game": {"revealGPEBrushStartPos": [1, 2]}})", "game.revealGPEBrushStartPos: expected a list of three"},
      {R"({"game": {"rewardRankSteps": [1, "2"]}})", "game.rewardRankSteps[1]: expected a 32-bit integer"},
      {R"({"ads": {"banner": "Middle"}})", "ads.banner: expected a banner position name"},
      {R"({"application": {"targetFramerate": 30}})", "application.targetFramerate: unknown key"},
      {R"({"application": 3})", "application: expected an object, got 3"},
      {R"({"gmae": {}})", "gmae: unknown key"},
  };
  for (const BadConfig& c : cases) {
    // A new config for each case, so the 5000 checked at the end is the untouched default and not
    // something left by an earlier case.
    GameConfig config;
    std::string error;
    EXPECT_FALSE(config.FromJson(Json::parse(c.json), error)) << c.json;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(config.game.famousReward, 5000) << "a bad file changes nothing";
  }
}

// The old list the setting `useOldLevel` plays: the shipped content still loads with it on,
// and it names only regular cases of the catalogue.
TEST(ConfigLoader, TheShippedOldListServesTheOldLevelSetting) {
  GameConfig config;
  GameAssets assets;
  std::string error;
  ASSERT_TRUE(ConfigLoader::Load(kContentConfig, config, assets, error)) << error;
  // Set after Load so that reading the file cannot overwrite it; the changed pair is then
  // validated by a direct call.
  config.game.useOldLevel = true;
  EXPECT_TRUE(ConfigLoader::Validate(config, assets, error)) << error;
  EXPECT_EQ(assets.levels.size(), 50u);
  // Each old name must occur in this set. Being a set, it answers 1 or 0, so the check is about
  // membership and would not notice a name repeated in the old list.
  const std::set<std::string> regular(assets.newLevels.begin(), assets.newLevels.end());
  for (const std::string& old : assets.levels) EXPECT_EQ(regular.count(old), 1u) << old;
}

// The shipped catalogue with one part replaced, checked against the shipped configuration.
std::string ValidateWith(const char* key, const Json& value) {
  GameConfig config;
  GameAssets assets;
  std::string error;
  // EXPECT is used because the ASSERT macros return without a value, which does not compile in a
  // function returning a string.
  EXPECT_TRUE(ConfigLoader::Load(kContentConfig, config, assets, error)) << error;
  // The patch holds a single key, so reading it over the loaded catalogue replaces that part and
  // leaves the rest as shipped.
  Json patch = Json::object();
  patch[key] = value;
  // A value can be refused at two stages, while being read or when checked against the
  // configuration. Either way the caller gets the error text, and an empty string means the
  // catalogue was accepted.
  if (!assets.FromJson(patch, error)) return error;
  return ConfigLoader::Validate(config, assets, error) ? std::string() : error;
}

TEST(ConfigLoader, CatalogueTheGameCannotPlayIsRefused) {
  const Json twoMissions = Json::parse(R"([{"missions": [{"missionType": "FinishXColdCase", "value": 1},
                                                        {"missionType": "FinishXColdCase", "value": 1}]}])");
  // The two plain missions bring the set to the minimum of three, so the sub-kind is the one thing
  // left to complain about.
  const Json badSubKind = Json::parse(R"([{"missions": [
      {"missionType": "CheckXMinigameCount", "miniGameType": "Photo", "subGameType": "DNA", "value": 1},
      {"missionType": "FinishXColdCase", "value": 1}, {"missionType": "FinishXColdCase", "value": 1}]}])");
  // Famous cases count from zero and the catalogue must have 14, so 13 is the last valid index and
  // 14 the first beyond it.
  const Json noSuchFamous = Json::parse(R"([{"missions": [
      {"missionType": "CheckSpecificFamousCaseIndexXFinished", "value": 14},
      {"missionType": "FinishXColdCase", "value": 1}, {"missionType": "FinishXColdCase", "value": 1}]}])");
  // This set is also too short, with one mission, yet the error expected is the one about the
  // unknown name.
  const Json unknownKind = Json::parse(R"([{"missions": [{"missionType": "CatchTheThief"}]}])");
  // Two rows test levelIDs: the first has three entries where four are needed, the second has four
  // but includes 50, one past the last index of the 50 regular cases. The badges and famousLevels
  // rows shorten a list whose length must agree with something else.
  struct Case {
    const char* key;
    Json value;
    const char* message;
  } cases[] = {
      {"dailyMissions", Json::array(), "dailyMissions: expected at least one mission set"},
      {"dailyMissions", twoMissions, "dailyMissions[0].missions: expected at least 3 missions, got 2"},
      {"dailyMissions", badSubKind, "dailyMissions[0].missions[0].subGameType: Photo has no sub-kind \"DNA\""},
      {"dailyMissions", noSuchFamous, "dailyMissions[0].missions[0].value: no famous case 14"},
      {"dailyMissions", unknownKind, "dailyMissions[0].missions[0].missionType: expected a mission type name"},
      {"predefinedNewLevels", Json::parse(R"([{"levelIDs": [1, 2, 3]}])"),
       "predefinedNewLevels[0].levelIDs: expected 4"},
      {"predefinedNewLevels", Json::parse(R"([{"levelIDs": [1, 2, 3, 50]}])"), "no regular case 50"},
      {"badges", Json::parse(R"(["badge_0"])"), "game.changeOfBadgeLevels (one per badge of the catalogue)"},
      {"famousLevels", Json::parse(R"(["FamousLevel0"])"), "famousLevels: expected 14 entries, got 1"},
  };
  // An accepted value returns an empty string, in which no message can be found, so wrongly
  // accepting a case fails here too.
  for (const Case& c : cases) {
    const std::string error = ValidateWith(c.key, c.value);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.key << ": " << error;
  }
}

TEST(ConfigLoader, FileErrorsNameTheFile) {
  // The directory starts without a configuration file, so the first Load has to run before
  // anything is written to it.
  support::TempDir dir;
  GameConfig config;
  GameAssets assets;
  std::string error;
  EXPECT_FALSE(ConfigLoader::Load(dir.path(), config, assets, error));
  EXPECT_NE(error.find(dir.File("game_config.json") + ": cannot read"), std::string::npos) << error;
  // Broken syntax, and a number too large for any type (found by fuzzing: it used to escape).
  for (const char* text : {"{\"game\": {", "20000022E0000000200000002"}) {
    // Each pass overwrites the same file. The second text is a number with exponent 200000002,
    // while a double ends near 308.
    datatest::WriteBytes(dir.File("game_config.json"), text);
    EXPECT_FALSE(ConfigLoader::Load(dir.path(), config, assets, error));
    EXPECT_NE(error.find(dir.File("game_config.json") + ": not JSON"), std::string::npos) << error;
  }
}

// The fixture supplies the world whose log the test searches.
class GameConfigRemoteSettings : public datatest::DataFixture {};

TEST_F(GameConfigRemoteSettings, UpdatesAreLoggedOnlyWhenEnabledAndUntilDisabled) {
  platform::RemoteSettings remote;
  GameConfig config;
  // The config keeps a plain pointer, so remote is declared first and therefore destroyed after
  // it.
  config.remoteSettings = &remote;
  config.Inititialize();
  remote.Load(R"({"famousReward": 1})");
  EXPECT_FALSE(world.logs().Contains("GameConfig - OnRemoteSettingsUpdate()"));

  config.application.enableRemoteSettings = true;
  // Called again because the flag changed after the first call; the update that follows is the
  // first one expected to be logged.
  config.Inititialize();
  remote.Load(R"({"famousReward": 2})");
  // Count covers the whole log of the test, so 1 means this update was logged once and the earlier
  // one not at all.
  EXPECT_EQ(world.logs().Count("GameConfig - OnRemoteSettingsUpdate()"), 1);
  config.OnDisable();
  remote.Load(R"({"famousReward": 3})");
  // Still 1 and not 2: the total from before OnDisable stays, and the third update adds nothing.
  EXPECT_EQ(world.logs().Count("GameConfig - OnRemoteSettingsUpdate()"), 1);
}

}  // namespace
