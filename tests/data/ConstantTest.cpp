// The case tables, the rewarded-video counters, the VIP rules and the channel checks.
#include "data/Constant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "platform/host/ScriptedPublisherHost.h"
#include "platform/io/PlayerPrefs.h"
#include "tests/data/DataFixture.h"

namespace {

// Pins the static data and rules behind Constant by calling them and comparing the answers with
// literals or with rules rebuilt here. SetUp runs Constant::Init() before each test, because the
// case tables, and the Reward values written into their rows, are shared static state. The video
// counters live in the preference store that the fixture's world opens, and the VIP rules read
// them together with the current channel. Tests that depend on the channel or on the Java side
// therefore install channelSource or publisherHost first and only then ask Constant.
class ConstantTest : public datatest::DataFixture {
 protected:
  void SetUp() override { Constant::Init(); }
  // The lambda owns its copy of the name, so the source still works after the argument is gone.
  // Each call replaces the earlier source, which lets one test go through several channels.
  static void UseChannel(std::string channel) {
    Constant::channelSource = std::function<std::string()>([channel] { return channel; });
  }
};

// The title key rule of the game: "level_" + the title in lower case, spaces and
// apostrophes as "_".
std::string KeyOf(const std::string& title) {
  std::string key = "level_";
  // std::tolower is undefined for negative values other than EOF, and char may be signed, hence
  // the cast to unsigned char. For example, "Tiger Kidnapping" gives "level_tiger_kidnapping".
  for (char c : title)
    key += (c == ' ' || c == '\'') ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// Pads with zeros on the left: 7 gives "007" and 54 gives "054". The number must fit in three
// characters, because with four the unsigned 3 - s.size() wraps to a huge count and the string
// constructor throws.
std::string ThreeDigits(int n) {
  std::string s = std::to_string(n);
  return std::string(3 - s.size(), '0') + s;
}

// The pictures the mugshot faces offer: vilain-1..6, 8..29, 49, 50..65.
bool IsFacePicture(const std::string& path) {
  // Neither spelling is a prefix of the other, since they part at 's' against '-', so the right
  // one has to be chosen before the number is cut off.
  const std::string prefix = path.starts_with("vilains-") ? "vilains-" : "vilain-";
  if (!path.starts_with(prefix)) return false;
  // std::stoi throws when no digit follows the prefix, so such a path ends the test with an
  // exception instead of returning false.
  const int n = std::stoi(path.substr(prefix.size()));
  return (n >= 1 && n <= 6) || (n >= 8 && n <= 29) || (n >= 49 && n <= 65);
}

TEST_F(ConstantTest, TablesHoldEveryCaseUnderItsKey) {
  // The sizes are asserted first because begin() and rbegin() may not be dereferenced on an empty
  // table. Fifty rows between key 0 and key 54 leave five keys of that span unused, and 45 is one
  // of them.
  ASSERT_EQ(Constant::newLevel->size(), 50u);
  ASSERT_EQ(Constant::famousLevel->size(), 14u);
  ASSERT_EQ(Constant::vipLevel->size(), 5u);
  ASSERT_EQ(Constant::secretLevel->size(), 7u);
  EXPECT_EQ(Constant::newLevel->begin()->first, 0);
  EXPECT_EQ(Constant::newLevel->count(44), 1u);
  EXPECT_EQ(Constant::newLevel->count(45), 0u);
  EXPECT_EQ(Constant::newLevel->rbegin()->first, 54);
}

TEST_F(ConstantTest, EveryRowFollowsTheRowFormat) {
  // One set serves all four check calls, so a title that appears in two different tables is caught
  // as well as one repeated within a table.
  std::set<std::string> keys;
  auto check = [&](const Constant::LevelTable& table, const char* name) {
    for (const auto& [key, row] : table) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(key));
      EXPECT_EQ(row.caseNameKey, KeyOf(row.caseType));
      EXPECT_TRUE(keys.insert(row.caseNameKey).second) << "title used twice";
      EXPECT_TRUE(IsFacePicture(row.characterSprite)) << row.characterSprite;
      EXPECT_FALSE(row.characterName.empty());
      EXPECT_EQ(row.Reward, 0);
    }
  };
  check(Constant::newLevel, "newLevel");
  check(Constant::famousLevel, "famousLevel");
  check(Constant::vipLevel, "vipLevel");
  check(Constant::secretLevel, "secretLevel");
  // The picture number comes from the row's key, not from its rank in the table, so the row under
  // key 52 names "level_preview_052" in spite of the gap before it.
  for (const auto& [key, row] : *Constant::newLevel)
    EXPECT_EQ(row.offerCardSprite, "level_preview_" + ThreeDigits(key));
  for (const auto& [key, row] : *Constant::secretLevel) {
    EXPECT_EQ(row.offerCardSprite, "SecretLevel_preview_" + ThreeDigits(key));
  }
  // The list holds the addresses of the tables, so the loop reads them in place instead of copying
  // both maps. These two tables have no preview pictures of their own and reuse the face.
  for (const auto* table : {&*Constant::famousLevel, &*Constant::vipLevel}) {
    for (const auto& [key, row] : *table) EXPECT_EQ(row.offerCardSprite, row.characterSprite);
  }
}

TEST_F(ConstantTest, FirstRowsAreTheKnownCases) {
  const LevelConfig* bank = Constant::GetNewLevelConfig(0);
  ASSERT_NE(bank, nullptr);
  EXPECT_EQ(bank->caseNameKey, "level_bank_robbery");
  EXPECT_EQ(bank->caseType, "Bank Robbery");
  EXPECT_EQ(bank->characterSprite, "vilain-2");
  EXPECT_EQ(bank->offerCardSprite, "level_preview_000");
  const LevelConfig* tiger = Constant::GetSecretLevelConfig(0);
  ASSERT_NE(tiger, nullptr);
  EXPECT_EQ(tiger->caseNameKey, "level_tiger_kidnapping");
  EXPECT_EQ(tiger->caseType, "Tiger Kidnapping");
  EXPECT_EQ(tiger->characterSprite, "vilain-49");
  EXPECT_EQ(tiger->offerCardSprite, "SecretLevel_preview_000");
}

TEST_F(ConstantTest, RegularCasesFrom45AreFoundUnderTheirShiftedKeys) {
  // Two ids can lead to one row: 47 has no row of its own and is moved up by five to 52, while 52
  // is found directly. Comparing addresses proves it is the same row and not an equal copy.
  EXPECT_EQ(Constant::GetNewLevelConfig(47), &Constant::newLevel->at(52));
  EXPECT_EQ(Constant::GetNewLevelConfig(52), &Constant::newLevel->at(52));
  EXPECT_EQ(Constant::GetNewLevelConfig(45), &Constant::newLevel->at(50));
  EXPECT_EQ(Constant::GetNewLevelConfig(50), &Constant::newLevel->at(50));
  EXPECT_EQ(Constant::GetNewLevelConfig(44), &Constant::newLevel->at(44));
}

struct MissingCase {
  LevelConfig* (*lookUp)(int32_t);
  int32_t id;
  const char* line;
};

TEST_F(ConstantTest, AMissingKeyLogsAndAnswersNone) {
  // The famous, VIP and secret ids are each one past the last row, as those tables hold 14, 5 and
  // 7 rows counted from 0.
  const MissingCase cases[] = {
      {&Constant::GetNewLevelConfig, 60, "constant GetNewLevelConfig is null! id = 60"},
      {&Constant::GetNewLevelConfig, -1, "constant GetNewLevelConfig is null! id = -1"},
      {&Constant::GetFamousLevelConfig, 14, "constant GetFamousLevelConfig is null! id = 14"},
      {&Constant::GetVIPLevelConfig, 5, "constant GetVIPLevelConfig is null! id = 5"},
      {&Constant::GetSecretLevelConfig, 7, "constant GetSecretLevelConfig is null! id = 7"},
  };
  for (const MissingCase& c : cases) {
    // Without clearing, a line logged by an earlier case would still be there when this one is
    // checked.
    world.logs().Clear();
    EXPECT_EQ(c.lookUp(c.id), nullptr) << c.line;
    EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, c.line)) << c.line;
  }
}

TEST_F(ConstantTest, TheOfferedRewardIsWrittenIntoTheRow) {
  // The lookup hands out a pointer into the table itself, so the written reward is seen by later
  // lookups until Init sets it back to 0.
  Constant::GetNewLevelConfig(3)->Reward = 1500;
  EXPECT_EQ(Constant::GetNewLevelConfig(3)->Reward, 1500);
  Constant::Init();
  EXPECT_EQ(Constant::GetNewLevelConfig(3)->Reward, 0);
}

// The names are the publisher's placements: a changed text shows no ad there.
TEST_F(ConstantTest, AdPositionsCarryThePublishersPlacementNames) {
  struct Position {
    const char* constant;
    const char* name;
    bool rewardedVideo;
  };
  const Position positions[] = {
      {Constant::winPopup_xCoin, "double_vora", true},
      {Constant::loseRVPopup, "level_fail_vora", true},
      {Constant::gemPopup_x2, "extra_vora", true},
      {Constant::policeStation_collectAll, "gift_vora", true},
      {Constant::policeStation_freeMoney, "gold_vora", true},
      {Constant::bestOffer, "shop_vora", true},
      {Constant::skip, "pass_vora", true},
      {Constant::famousPanel_1, "dj_vora", true},
      {Constant::famousPanel_vip, "box_vora", true},
      {Constant::mainPanel_unlock, "mission_vora", true},
      {Constant::exit_game, "exit_game", false},
      {Constant::level_win, "level_win", false},
      {Constant::level_fail, "level_fail", false},
      {Constant::game_out, "game_out", false},
      {Constant::game_in, "game_in", false},
  };
  std::vector<std::string> rewarded;
  for (const Position& position : positions) {
    SCOPED_TRACE(position.name);
    // EXPECT_STREQ compares the characters; a plain comparison of two const char pointers would
    // compare addresses.
    EXPECT_STREQ(position.constant, position.name);
    if (position.rewardedVideo) rewarded.emplace_back(position.name);
  }
  // Vectors compare in order, so the ten rewarded names must come back in the order of the table
  // above.
  EXPECT_EQ(Constant::RewardedVideoPositions(), rewarded);
}

TEST_F(ConstantTest, VideoCountersLiveInThePreferenceStore) {
  EXPECT_EQ(Constant::GetRVNum(3), 0);
  Constant::AddRVNum(3);
  Constant::AddRVNum(3);
  EXPECT_EQ(Constant::GetRVNum(3), 2);
  // The stored key is "RVNumStr" followed by the id. Changing it would make the counts already
  // saved read as 0.
  EXPECT_EQ(platform::PlayerPrefs::GetInt("RVNumStr3"), 2);
  EXPECT_EQ(Constant::GetRVNum(4), 0);
}

TEST_F(ConstantTest, FourVideosUnlockTheFirstThreeVIPCasesAndFiveTheOthers) {
  // This channel has neither of the VIP exceptions that "common" and "sucai" have, so the video
  // counts alone decide.
  UseChannel("vivo");
  for (int id : {2, 3}) {
    for (int i = 0; i < 4; ++i) Constant::AddRVNum(id);
  }
  EXPECT_TRUE(Constant::IsVIPUnlock(2));
  EXPECT_FALSE(Constant::IsVIPUnlock(3));
  Constant::AddRVNum(3);
  EXPECT_TRUE(Constant::IsVIPUnlock(3));
  EXPECT_EQ(Constant::GetVipRVNum(0), 4);
  EXPECT_EQ(Constant::GetVipRVNum(2), 4);
  EXPECT_EQ(Constant::GetVipRVNum(4), 5);
  EXPECT_EQ(Constant::GetVipRVNum(-3), 5);
  // The gem price steps up at id 2, one id earlier than the video count, which goes from 4 to 5 at
  // id 3.
  EXPECT_EQ(Constant::GetVipGemPrice(1), 50);
  EXPECT_EQ(Constant::GetVipGemPrice(2), 60);
  EXPECT_EQ(Constant::GetVIPUnlockLevelById(0), 4);
  EXPECT_EQ(Constant::GetVIPUnlockLevelById(4), 8);
  EXPECT_EQ(Constant::GetVIPUnlockLevelById(-1), -1);
}

TEST_F(ConstantTest, CommonAndSucaiChannelsUnlockVIPCasesFromTheFirstRank) {
  UseChannel("common");
  for (int id = 0; id < 5; ++id) {
    EXPECT_TRUE(Constant::IsVIPUnlock(id));
    EXPECT_EQ(Constant::GetVIPUnlockLevelById(id), 1);
  }
  UseChannel("sucai");
  // "sucai" lowers only the required rank to 1; with no videos watched the case stays locked,
  // unlike on "common".
  EXPECT_FALSE(Constant::IsVIPUnlock(0));
  EXPECT_EQ(Constant::GetVIPUnlockLevelById(3), 1);
}

TEST_F(ConstantTest, ChannelChecksCompareThePublishersChannel) {
  EXPECT_FALSE(Constant::IsCommonChannel());  // no bridge: no channel
  UseChannel("vivo");
  EXPECT_TRUE(Constant::IsVivoChannel());
  EXPECT_TRUE(Constant::ShowEmailText());
  EXPECT_FALSE(Constant::IsOppoChannel());
  UseChannel("oppo");
  EXPECT_TRUE(Constant::IsOppoChannel());
  EXPECT_FALSE(Constant::ShowEmailText());
  // The comparison is case sensitive, so a capital letter makes it another channel.
  UseChannel("Common");
  EXPECT_FALSE(Constant::IsCommonChannel());
}

TEST_F(ConstantTest, ForceHideRVBtnIsTrueOnlyWhenTheActivityAnswersTrue) {
  EXPECT_FALSE(Constant::ForceHideRVBtn());  // no host
  platform::ScriptedPublisherHost host;
  Constant::publisherHost = &host;
  const char* activity = "org.orvane.demo.AppActivity";
  host.SetStaticAnswer(activity, "ForceHideRVBtn", std::string("true"));
  EXPECT_TRUE(Constant::ForceHideRVBtn());
  ASSERT_FALSE(host.Calls().empty());
  EXPECT_EQ(host.Calls().back().className, activity);
  // Only the exact lower-case text "true" hides the button; a different case or an empty answer
  // counts as no.
  for (const char* other : {"false", "True", ""}) {
    host.SetStaticAnswer(activity, "ForceHideRVBtn", std::string(other));
    EXPECT_FALSE(Constant::ForceHideRVBtn()) << other;
  }
  // An activity class without the method.
  host.FailStatic(activity, "ForceHideRVBtn");
  EXPECT_FALSE(Constant::ForceHideRVBtn());
}

}  // namespace
