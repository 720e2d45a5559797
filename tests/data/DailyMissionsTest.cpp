// The day's three missions: which set is today's, how each kind of mission is measured,
// the completed and claimed flags, and what a new day resets.
#include <gtest/gtest.h>

#include <string>

#include "data/GameAssets.h"
#include "data/GameDatas.h"
#include "tests/data/DataFixture.h"

namespace {

// Tests how GameDatas measures the three daily missions and keeps their flags. Each test puts a
// mission set into the fixture's GameAssets, raises counters on GameDatas and reads the result
// back through Measured or the stored flags. The measure is worked out from the current counters
// and mission set, while completed and claimed are flags saved in the record, so the two can
// disagree. SetAllCurrentMissionCompletion carries a measure over into the flags, and
// ResetDailySessionValues clears the counters and flags together.
MissionInfo Mission(MissionType type, int32_t value, MiniGameType kind = MiniGameType::Choice, std::string sub = "") {
  MissionInfo m;
  m.missionType = type;
  m.miniGameType = kind;
  m.subGameType = std::move(sub);
  m.value = value;
  return m;
}

MissionInfo Minigames(MiniGameType kind, std::string sub, int32_t count) {
  return Mission(MissionType::CheckXMinigameCount, count, kind, std::move(sub));
}

class DailyMissions : public datatest::DataFixture {
 protected:
  void SetUp() override {
    // GameDatas gets the address of the assets, so a set that a test installs later through Today
    // is seen without loading again.
    datas.assets = &assets;
    datas.LoadDatas();
  }

  // Today's set (dayCount 0) is the one given; the other sets are filler.
  void Today(std::vector<MissionInfo> missions) { assets.dailyMissions = {DailyMissionInfos{std::move(missions)}}; }

  // The start values of -1 keep a call that writes nothing apart from a mission measured at 0.
  struct Measure {
    int32_t current = -1, target = -1;
    bool completed = false;
  };
  Measure Measured(int32_t slot) {
    Measure m;
    datas.SetCurrentMissionCompletion(slot, m.current, m.target, m.completed);
    return m;
  }

  // Declared before datas, and so destroyed after it, because datas holds a pointer to it.
  GameAssets assets;
  GameDatas datas;
};

TEST_F(DailyMissions, MissionTypeTextAddsTheSubKind) {
  EXPECT_EQ(Minigames(MiniGameType::Scan, "", 1).GetMissionTypeString(), "Scan");
  // The sub kind is joined with "_" only when there is one. This text is what the minigame
  // counters are matched against.
  EXPECT_EQ(Minigames(MiniGameType::Scan, "DNA", 1).GetMissionTypeString(), "Scan_DNA");
  EXPECT_EQ(Minigames(MiniGameType::LieDetector, "", 1).GetMissionTypeString(), "LieDetector");
}

TEST_F(DailyMissions, TheDayCountPicksTheSetInTurn) {
  // Each set carries its own number plus one as the value of its first mission, so the value tells
  // which set was picked. With five sets, day 7 gives 7 % 5 = 2 and so the value 3.
  for (int set = 0; set < 5; ++set) {
    assets.dailyMissions.push_back(
        DailyMissionInfos{{Mission(MissionType::FinishXRegularCase, set + 1), Mission(MissionType::FinishXColdCase, 1),
                           Mission(MissionType::CollectXSoftCurrency, 1)}});
  }
  datas.dayCount(7);
  ASSERT_NE(datas.GetCurrentMission(0), nullptr);
  EXPECT_EQ(datas.GetCurrentMission(0)->value, 3);  // set 2
  datas.dayCount(1);
  EXPECT_EQ(datas.GetCurrentMission(0)->value, 2);
  // Slots run from 0 to 2, and one past the end answers null instead of reading beyond the list.
  EXPECT_EQ(datas.GetCurrentMission(3), nullptr);
}

TEST_F(DailyMissions, AMinigameCountsOnceIntoTheFirstMissionThatNamesIt) {
  Today({Minigames(MiniGameType::Puzzle, "", 2), Minigames(MiniGameType::Scan, "DNA", 2),
         Minigames(MiniGameType::Scan, "DNA", 1)});
  datas.IncreaseDailySessionMinigameCount("Scan_DNA");
  datas.IncreaseDailySessionMinigameCount("Scan_DNA");
  // Slots 1 and 2 both name "Scan_DNA", yet both games are counted in slot 1 alone. Reading goes
  // by the same text, so slot 2 also reports 2, against its target of 1.
  EXPECT_EQ(datas.savedDatas().dailySessionMinigameCounts, (std::vector<int32_t>{0, 2, 0}));
  EXPECT_EQ(datas.GetDailySessionMinigameCount("Scan_DNA"), 2);
  EXPECT_TRUE(Measured(1).completed);
  // The second mission reads the same first matching slot.
  EXPECT_EQ(Measured(2).current, 2);
}

TEST_F(DailyMissions, ASubKindTextDoesNotMatchThePlainKind) {
  Today({Minigames(MiniGameType::RevealBrush, "", 1), Mission(MissionType::FinishXColdCase, 1),
         Mission(MissionType::FinishXRegularCase, 1)});
  // Cleared first, so that the check below shows that games no mission asks for leave the record
  // unmarked for saving.
  datas.dirty = false;
  datas.IncreaseDailySessionMinigameCount("RevealBrush_DNA");
  datas.IncreaseDailySessionMinigameCount("Photo");
  EXPECT_EQ(datas.savedDatas().dailySessionMinigameCounts, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_FALSE(datas.dirty);
  datas.IncreaseDailySessionMinigameCount("RevealBrush");
  EXPECT_EQ(datas.GetDailySessionMinigameCount("RevealBrush"), 1);
}

TEST_F(DailyMissions, EachKindOfMissionIsMeasuredFromItsCounter) {
  // For this kind the value 6 is the index of a famous case and not an amount, so the target is 1
  // and the current value is 0 or 1.
  Today({Mission(MissionType::CheckSpecificFamousCaseIndexXFinished, 6),
         Mission(MissionType::CollectXSoftCurrency, 5000), Mission(MissionType::CollectXHardCurrency, 10)});
  Measure famous = Measured(0);
  EXPECT_EQ(famous.target, 1);
  EXPECT_EQ(famous.current, 0);
  datas.SetFamousLevelFinished(6);
  famous = Measured(0);
  EXPECT_EQ(famous.current, 1);
  EXPECT_TRUE(famous.completed);

  // The setter replaces the total and does not add to it. 4999 is one short of the target of 5000.
  datas.dailySessionSoftCurrencyGained(4999);
  EXPECT_FALSE(Measured(1).completed);
  datas.dailySessionHardCurrencyGained(12);
  // The current value is not capped at the target, so 12 of 10 is reported as 12.
  EXPECT_EQ(Measured(2).current, 12);
  EXPECT_TRUE(Measured(2).completed);

  // Swapping the set leaves the counters alone, since they belong to datas and not to the assets.
  Today({Mission(MissionType::FinishXRegularCase, 2), Mission(MissionType::FinishXColdCase, 1),
         Mission(MissionType::CollectXSoftCurrency, 1)});
  datas.IncreaseDailySessionRegularCaseFinishedCount();
  datas.IncreaseDailySessionColdCaseFinishedCount();
  EXPECT_EQ(Measured(0).current, 1);
  EXPECT_EQ(Measured(0).target, 2);
  EXPECT_TRUE(Measured(1).completed);
}

TEST_F(DailyMissions, CurrencyTotalsAreMeasuredByTheirLow32Bits) {
  Today({Mission(MissionType::CollectXSoftCurrency, 10), Mission(MissionType::CollectXHardCurrency, 1),
         Mission(MissionType::FinishXColdCase, 1)});
  // The total is 64 bits wide but is measured through a 32-bit value: 2^32 + 5 keeps only the 5,
  // which is below the target of 10.
  datas.dailySessionSoftCurrencyGained((uint64_t{1} << 32) + 5);
  EXPECT_EQ(Measured(0).current, 5);
  EXPECT_FALSE(Measured(0).completed);
  // All 32 bits set reads as -1 once the value is taken as signed.
  datas.dailySessionHardCurrencyGained(0xFFFFFFFFu);
  EXPECT_EQ(Measured(1).current, -1);
}

TEST_F(DailyMissions, ACompletedMissionStaysCompletedWhenItsMeasureFalls) {
  Today({Mission(MissionType::CollectXSoftCurrency, 100), Mission(MissionType::FinishXColdCase, 1),
         Mission(MissionType::FinishXRegularCase, 1)});
  datas.dailySessionSoftCurrencyGained(150);
  datas.SetAllCurrentMissionCompletion();
  EXPECT_TRUE(datas.GetDailyMissionCompleted(0));
  EXPECT_FALSE(datas.GetDailyMissionCompleted(1));
  // The flag was stored while the total was 150. Lowering the total to 10 changes the measure but
  // does not take the flag back.
  datas.dailySessionSoftCurrencyGained(10);
  EXPECT_FALSE(Measured(0).completed);
  EXPECT_TRUE(datas.GetDailyMissionCompleted(0));
}

TEST_F(DailyMissions, TheNewDayResetsEverythingOfTheDayAndUnclaimedRewardsAreLost) {
  Today({Minigames(MiniGameType::Find, "", 1), Mission(MissionType::FinishXColdCase, 1),
         Mission(MissionType::FinishXRegularCase, 1)});
  datas.IncreaseDailySessionMinigameCount("Find");
  datas.IncreaseDailySessionRegularCaseFinishedCount();
  datas.IncreaseDailySessionColdCaseFinishedCount();
  datas.dailySessionSoftCurrencyGained(300);
  datas.dailySessionHardCurrencyGained(3);
  datas.SetAllCurrentMissionCompletion();
  // Slot 0 is completed and left unclaimed, slot 1 is claimed, so the reset is tried on both
  // states.
  datas.SetDailyMissionClaimed(1);
  datas.todaySecretCaseDone(true);
  datas.SaveDatas();

  datas.ResetDailySessionValues();

  EXPECT_TRUE(datas.dirty);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(datas.GetDailyMissionCompleted(i));
    EXPECT_FALSE(datas.GetDailyMissionClaimed(i));
  }
  EXPECT_FALSE(datas.todaySecretCaseDone());
  EXPECT_EQ(datas.GetDailySessionRegularCaseFinishedCount(), 0);
  EXPECT_EQ(datas.GetDailySessionColdCaseFinishedCount(), 0);
  EXPECT_EQ(datas.dailySessionSoftCurrencyGained(), 0u);
  EXPECT_EQ(datas.dailySessionHardCurrencyGained(), 0u);
  // The list goes back to three zeros and not to an empty list, keeping one counter for each
  // mission slot.
  EXPECT_EQ(datas.savedDatas().dailySessionMinigameCounts, (std::vector<int32_t>{0, 0, 0}));
}

struct DotCase {
  const char* what;
  bool completed[3];
  bool claimed[3];
  bool secretDone;
  bool expected;
};

TEST_F(DailyMissions, RedDotShowsARewardToClaimOrTheWaitingSecretCase) {
  // The dot shows when some mission is completed but unclaimed, or when all three are claimed and
  // the secret case is still open. In the last row slot 1 is unclaimed, so the dot shows although
  // the secret case is done.
  const DotCase cases[] = {
      {"nothing done", {false, false, false}, {false, false, false}, false, false},
      {"one completed, not claimed", {true, false, false}, {false, false, false}, false, true},
      {"one completed and claimed", {true, false, false}, {true, false, false}, false, false},
      {"all claimed, secret case waiting", {true, true, true}, {true, true, true}, false, true},
      {"all claimed, secret case won", {true, true, true}, {true, true, true}, true, false},
      {"unclaimed reward after the secret case", {true, true, true}, {true, false, true}, true, true},
  };
  for (const DotCase& c : cases) {
    // All cases share one GameDatas, so flags set by the previous row must be cleared first.
    datas.ResetDailySessionValues();
    for (int i = 0; i < 3; ++i) {
      if (c.completed[i]) datas.SetDailyMissionCompleted(i);
      if (c.claimed[i]) datas.SetDailyMissionClaimed(i);
    }
    datas.todaySecretCaseDone(c.secretDone);
    EXPECT_EQ(datas.HasDailyMissionToClaimOrSecretCaseNotYetDone(), c.expected) << c.what;
  }
}

TEST_F(DailyMissions, WithoutMissionSetsNothingIsMeasuredOrCounted) {
  // Today's set is chosen by a remainder over the number of sets, which has no meaning for zero
  // sets, so the lookup must answer null and its callers must cope with that.
  assets.dailyMissions.clear();
  EXPECT_EQ(datas.GetCurrentMission(0), nullptr);
  datas.IncreaseDailySessionMinigameCount("Scan");
  Measure m = Measured(0);
  EXPECT_FALSE(m.completed);
  EXPECT_FALSE(datas.GetDailyMissionCompleted(0));
}

}  // namespace
