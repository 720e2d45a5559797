// The progress file on disk: its exact bytes, what the reader refuses, and that a save
// killed half-way never leaves a file the game cannot read.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "data/GameDatas.h"
#include "data/ObjectStreamFormat.h"
#include "data/SaveFile.h"
#include "tests/data/DataFixture.h"

namespace {

using datatest::DataFixture;
using datatest::HandMadeStream;
using datatest::ReadBytes;

// Checks the progress file at three levels: a game saved through GameDatas, a record passed
// through SaveFile, and plain text framed by ObjectStreamFormat. Expected bytes are spelled out
// here or framed by HandMadeStream, so a mistake made alike in writing and reading still shows.
// The refusal tests feed damaged variants of a valid stream and want an error text each time, and
// the last test kills a forked writer and reads what is left. FamousEntries supplies the long
// repeated list in the expected text, where only the first entry's unlocked flag can vary.
std::string FamousEntries(bool firstUnlocked) {
  std::string text = "[";
  for (int i = 0; i < 14; ++i) {
    if (i) text += ",";
    text +=
        std::string("{\"unlocked\":") + (i == 0 && firstUnlocked ? "true" : "false") + ",\"RVCount\":0,\"done\":false}";
  }
  return text + "]";
}

// Gives the two tests that touch the disk a data folder; the encoding tests work in memory and use
// plain TEST.
class SaveFileFormat : public DataFixture {};

TEST_F(SaveFileFormat, GameWritesTheHandBuiltBytesAndReadsThemBack) {
  {
    GameDatas datas;
    datas.LoadDatas();
    datas.coins(1234);
    datas.hardCurrencies(56);
    datas.dayCount(2);
    datas.SetCaseFinished(3);
    datas.SetFamousLevelUnlocked(0);
    datas.SetSecretLevelDone(6);
    datas.SaveDatas();
  }
  // Fields that were not set appear too, and diamonds is 1 without being set, so this text pins
  // the defaults and the field order as well as the changed values.
  const std::string json =
      "{\"lastApplicationLaunchTime\":0,\"consecutiveDaysLaunches\":0,\"dayCount\":2,\"lastApplicationQuitTime\":0,"
      "\"lastVIPDailyGiftTime\":0,\"firstApplicationLaunchTime\":0,\"lastWeeklySubPopupSeenTime\":0,"
      "\"sessionCount\":0,\"lifetimeCollect\":0,\"rateboxShown\":0,\"coins\":1234,\"diamonds\":1,\"xp\":0,"
      "\"hardCurrencies\":56,\"policeStationLevel\":0,\"levelFinishedCount\":0,\"coldCaseFinishedCount\":0,"
      "\"finishedCases\":[3],\"famousLevelDatas\":" +
      FamousEntries(true) +
      ",\"vipLevelDones\":[false,false,false,false,false],"
      "\"secretLevelDones\":[false,false,false,false,false,false,true],\"todaySecretCaseDone\":false,"
      "\"dailySessionMinigameCounts\":[0,0,0],\"dailySessionSoftCurrencyGained\":0,"
      "\"dailySessionHardCurrencyGained\":0,\"dailySessionRegularCaseFinishedCount\":0,"
      "\"dailySessionColdCaseFinishedCount\":0,\"dailyMissionClaimeds\":[false,false,false],"
      "\"dailyMissionCompleteds\":[false,false,false],\"haveCompleteTutorial\":false,\"nextCollectTime\":0}";
  // Over 127 bytes of text, so the length takes two 7-bit groups.
  ASSERT_GT(json.size(), 127u);
  // 16384 is 2 to the power 14, the first length that would need a third group.
  ASSERT_LT(json.size(), 16384u);
  EXPECT_EQ(ReadBytes(SavePath()), HandMadeStream(json));

  world.Restart();
  GameDatas again;
  again.LoadDatas();
  EXPECT_EQ(again.coins(), 1234u);
  EXPECT_EQ(again.hardCurrencies(), 56u);
  EXPECT_EQ(again.dayCount(), 2u);
  EXPECT_EQ(again.finishedCases(), std::vector<int32_t>{3});
  EXPECT_TRUE(again.GetFamousLevelUnlocked(0));
  EXPECT_TRUE(again.GetSecretLevelDone(6));
  // Case 6 is done but case 0 is not, so the next one is still 0 after the reload.
  EXPECT_EQ(again.GetNextSecretLevelIndexNotDoneYet(), 0);
}

// A record in which every field holds something other than its default.
SavedDatas EveryFieldSet() {
  SavedDatas r;
  r.lastApplicationLaunchTime = 1798761601;
  r.consecutiveDaysLaunches = 2;
  r.dayCount = 3;
  r.lastApplicationQuitTime = 1798761604;
  r.lastVIPDailyGiftTime = 1798761605;
  r.firstApplicationLaunchTime = 1798761606;
  r.lastWeeklySubPopupSeenTime = 1798761607;
  r.sessionCount = 8;
  r.lifetimeCollect = 9;
  r.rateboxShown = -10;
  // The largest unsigned 64-bit value: a reader that passes it through a signed or floating-point
  // number would lose it.
  r.coins = 18446744073709551615ULL;
  r.diamonds = 12;
  r.xp = 7;
  r.hardCurrencies = 14;
  r.policeStationLevel = 15;
  r.levelFinishedCount = 16;
  r.coldCaseFinishedCount = 17;
  r.finishedCases = {18, 0, 49};
  // Two entries here and three VIP flags below, not the 14 and 5 of a played game: Encode and
  // Decode must hand the lists back as they are, without filling them up.
  r.famousLevelDatas = {FamousLevelData{true, 2, false}, FamousLevelData{false, 0, true}};
  r.vipLevelDones = {true, false, true};
  r.secretLevelDones = {false, true};
  r.todaySecretCaseDone = true;
  r.dailySessionMinigameCounts = {23, 0, -1};
  r.dailySessionSoftCurrencyGained = 24;
  r.dailySessionHardCurrencyGained = 25;
  r.dailySessionRegularCaseFinishedCount = 26;
  r.dailySessionColdCaseFinishedCount = 27;
  r.dailyMissionClaimeds = SavedDatas::DailyFlags{true, false, false};
  r.dailyMissionCompleteds = SavedDatas::DailyFlags{false, false, true};
  r.haveCompleteTutorial = true;
  r.nextCollectTime = 1798761631;
  return r;
}

TEST(SavedDatasFields, EveryFieldSurvivesAWriteAndARead) {
  const SavedDatas full = EveryFieldSet();
  // The record above leaves no field at its default, so a field either side forgets shows.
  const platform::Json defaults = SavedDatas{}.ToJson();
  const platform::Json written = full.ToJson();
  // Walks the keys of a default record. A field added to the record and to ToJson but not to
  // EveryFieldSet fails here, which keeps the round trip below meaningful.
  for (auto it = defaults.begin(); it != defaults.end(); ++it) {
    EXPECT_NE(written.at(it.key()), it.value()) << it.key() << " is at its default";
  }
  SavedDatas read;
  std::string error;
  ASSERT_TRUE(SaveFile::Decode(SaveFile::Encode(full), read, error)) << error;
  EXPECT_EQ(read, full);
  EXPECT_EQ(read.ToJson(), written);
}

struct LengthCase {
  size_t length;
  std::string groups;
};

TEST(ObjectStreamLength, IsWrittenInSevenBitGroupsLowFirst) {
  // 300 splits into the low seven bits 0x2C and the rest 2. The low group gets the continuation
  // bit and becomes 0xAC, then 0x02 ends the length. The pairs 127/128 and 16383/16384 stand on
  // either side of the step to one more group. The zero is built with a count because a "\x00"
  // literal would give an empty string.
  const LengthCase cases[] = {
      {0, std::string(1, '\x00')}, {1, "\x01"},         {127, "\x7F"},           {128, "\x80\x01"},
      {300, "\xAC\x02"},           {16383, "\xFF\x7F"}, {16384, "\x80\x80\x01"},
  };
  for (const LengthCase& c : cases) {
    const std::string bytes = ObjectStreamFormat::Encode(std::string(c.length, 'a'));
    // The length starts at byte 22: 17 bytes of header record, one byte of record type and four of
    // object id come before it.
    EXPECT_EQ(bytes.substr(22, c.groups.size()), c.groups) << c.length;
    std::string text, error;
    ASSERT_TRUE(ObjectStreamFormat::Decode(bytes, text, error)) << c.length << ": " << error;
    EXPECT_EQ(text.size(), c.length);
  }
}

TEST(ObjectStreamDecode, RefusesEveryCutOfAValidStream) {
  // 200 characters need a two-byte length, so the cuts fall in the header, between the length
  // bytes, inside the text and just before the end marker.
  const std::string bytes = ObjectStreamFormat::Encode(std::string(200, 'x'));
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    std::string text, error;
    EXPECT_FALSE(ObjectStreamFormat::Decode(std::string_view(bytes).substr(0, cut), text, error)) << cut;
    EXPECT_FALSE(error.empty());
  }
}

struct BadStream {
  const char* what;
  std::string bytes;
};

// Overwrites bytes in place and keeps the total length, so the other offsets still hold. A patch
// that contains a zero byte needs a string_view with an explicit size, since a plain literal would
// end at the zero.
std::string Patched(std::string bytes, size_t at, std::string_view with) {
  bytes.replace(at, with.size(), with);
  return bytes;
}

TEST(ObjectStreamDecode, RefusesStreamsOfAnotherShape) {
  const std::string good = HandMadeStream("{}");  // length byte at 22, text at 23-24, end at 25
  // The valid length is 2. A length of 3 takes the end marker as text and leaves none, and FF FF
  // FF 7F means 268435455. The two rows with five or more groups are spliced together and not
  // patched, because their longer length would overwrite the text and the marker.
  const BadStream cases[] = {
      {"header record type", Patched(good, 0, "\x01")},
      {"root id", Patched(good, 1, "\x02")},
      {"header id", Patched(good, 5, std::string_view("\x00", 1))},
      {"major version", Patched(good, 9, "\x02")},
      {"minor version", Patched(good, 13, "\x01")},
      {"object record type (not a string)", Patched(good, 17, "\x05")},
      {"object id other than the root", Patched(good, 18, "\x07")},
      {"length past the end of the file", Patched(good, 22, "\x03")},
      {"length larger than the file", Patched(good, 22, "\xFF\xFF\xFF\x7F")},
      {"length of more than five groups", good.substr(0, 22) + "\x80\x80\x80\x80\x80\x01" + "{}\x0B"},
      {"length above the int32 range", good.substr(0, 22) + "\xFF\xFF\xFF\xFF\x0F" + "{}\x0B"},
      {"wrong end marker", Patched(good, 25, "\x06")},
      {"bytes after the end marker", good + "\x0B"},
      {"empty file", ""},
  };
  for (const BadStream& c : cases) {
    std::string text, error;
    EXPECT_FALSE(ObjectStreamFormat::Decode(c.bytes, text, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  // The undamaged stream must pass, or the rows above could be refused for something they all
  // share.
  std::string text, error;
  EXPECT_TRUE(ObjectStreamFormat::Decode(good, text, error)) << error;
  EXPECT_EQ(text, "{}");
}

// A child process saves records over and over; it is killed at an arbitrary point of a
// save. Whatever moment the kill hits, the file must read back as one of the records.
TEST_F(SaveFileFormat, SaveKilledAtAnyMomentLeavesAReadableFile) {
  const SaveFile file(SavePath());
  // A valid record is in place before the first child starts, so no round can excuse a missing
  // file.
  SavedDatas first;
  first.coins = 1;
  ASSERT_TRUE(file.Write(first));
  for (int round = 0; round < 12; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      SavedDatas record;
      record.Upgrade();
      // The loop has no exit: the child ends by the kill alone and so never returns into the test
      // framework it inherited from the parent.
      for (uint64_t n = 2;; ++n) {
        record.coins = n;
        // 0 to 299 entries, so a file may be shorter or longer than the one it replaces, and a
        // write over the old bytes could leave a mix of both.
        record.finishedCases.assign(n % 300, 7);  // files of varying size
        file.Write(record);
        // Signals once, after save number round + 1: the first save in round 0, the twelfth in
        // round 11. The negation is there because a cast to void alone does not silence the
        // unused-result warning of some compilers.
        if (n == 2 + static_cast<uint64_t>(round)) (void)!::write(ready[1], "x", 1);
      }
    }
    ::close(ready[1]);
    // The parent has closed its own write end, so if the child dies early the read returns 0 and
    // the test fails instead of waiting forever.
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);  // the child is saving now
    ::kill(child, SIGKILL);
    // Waiting for the child to be gone makes sure that nothing can change the file during the
    // read, and leaves no zombie behind.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);

    SavedDatas read;
    std::string error;
    ASSERT_TRUE(file.Read(read, error)) << "round " << round << ": " << error;
    // Which record survived depends on timing. 1 is the smallest value written, so 0 would mean an
    // empty record was read as a good one.
    EXPECT_GE(read.coins, 1u);
  }
}

}  // namespace
