// Loading the player's data: a fresh install, files of older versions, and files the game
// cannot use (kept aside, never deleted; the game starts from a new record).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "data/GameDatas.h"
#include "data/PlayerPrefKey.h"
#include "data/SaveFile.h"
#include "platform/io/PlayerPrefs.h"
#include "tests/data/DataFixture.h"

namespace {

using datatest::DataFixture;
using datatest::FilesIn;
using datatest::HandMadeStream;
using datatest::kWorldUtc;
using datatest::ReadBytes;
using platform::PlayerPrefs;

// Drives GameDatas::LoadDatas over progress files written by hand and checks the record, the files
// left in the folder and the log. A usable file is decoded, written back and padded to the current
// list sizes; an unusable one is renamed with a ".corrupt-" suffix and play starts from a new
// record. The helpers build the stream bytes without the game's own writer, so a mistake shared by
// its reader and writer would still show. World restarts between two GameDatas objects make the
// second one depend on what reached the disk. Settings are separate: they come from the preference
// store, which has its own file.
class GameDatasLoad : public DataFixture {
 protected:
  // The state of a record nobody has played yet, after the upgrade.
  static void ExpectNewRecord(const GameDatas& datas) {
    const SavedDatas& r = datas.savedDatas();
    EXPECT_EQ(r.diamonds, 1u);
    EXPECT_EQ(r.coins, 0u);
    EXPECT_EQ(r.sessionCount, 0u);
    EXPECT_TRUE(r.finishedCases.empty());
    // A failed ASSERT leaves only this helper, and the calling test goes on. Here it protects the
    // checks that follow from a list of the wrong size.
    ASSERT_EQ(r.famousLevelDatas.size(), 14u);
    for (const FamousLevelData& e : r.famousLevelDatas) EXPECT_TRUE(!e.unlocked && !e.done && e.RVCount == 0);
    EXPECT_EQ(r.vipLevelDones, std::vector<bool>(5, false));
    EXPECT_EQ(r.secretLevelDones, std::vector<bool>(7, false));
    EXPECT_EQ(r.dailySessionMinigameCounts, std::vector<int32_t>(3, 0));
    // Both flag arrays are optional, so their presence is asserted before they are dereferenced
    // below.
    ASSERT_TRUE(r.dailyMissionClaimeds && r.dailyMissionCompleteds);
    EXPECT_EQ(*r.dailyMissionClaimeds, (SavedDatas::DailyFlags{false, false, false}));
    EXPECT_EQ(*r.dailyMissionCompleteds, (SavedDatas::DailyFlags{false, false, false}));
  }
};

TEST_F(GameDatasLoad, FreshInstallStartsFromThePaddedNewRecordAndWritesNothing) {
  GameDatas datas;
  int loads = 0;
  GameDatas::onLoadComplete->Add([&] {
    ++loads;
    // Listeners may use the data at once, so the initialized flag must already be set when they
    // are called.
    EXPECT_TRUE(*GameDatas::isInitialized);
  });
  datas.LoadDatas();
  EXPECT_EQ(loads, 1);
  ExpectNewRecord(datas);
  EXPECT_TRUE(datas.isSoundActive());
  EXPECT_EQ(datas.musicVolume(), 1.0f);
  // A fresh install creates no progress file by loading alone.
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(GameDatasLoad, OlderFileIsPaddedWithoutTouchingWhatItHas) {
  // No secretLevelDones, no daily fields at all, ten famous entries.
  std::string famous;
  // Every entry gets its own RVCount, and only the odd ones are done, so an entry that padding
  // moved or overwrote would show up below.
  for (int i = 0; i < 10; ++i)
    famous += std::string(i ? "," : "") + "{\"unlocked\":true,\"RVCount\":" + std::to_string(i) +
              ",\"done\":" + (i % 2 ? "true" : "false") + "}";
  WriteSaveText("{\"coins\":777,\"diamonds\":4,\"finishedCases\":[5,9],\"famousLevelDatas\":[" + famous +
                "],\"vipLevelDones\":[true,false,false,false,false]}");
  GameDatas datas;
  datas.LoadDatas();
  const SavedDatas& r = datas.savedDatas();
  EXPECT_EQ(r.coins, 777u);
  EXPECT_EQ(r.diamonds, 4u);
  EXPECT_EQ(r.finishedCases, (std::vector<int32_t>{5, 9}));
  ASSERT_EQ(r.famousLevelDatas.size(), 14u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(r.famousLevelDatas[i].unlocked);
    EXPECT_EQ(r.famousLevelDatas[i].RVCount, i);
    EXPECT_EQ(r.famousLevelDatas[i].done, i % 2 == 1);
  }
  // Entries 10 to 13 are the four that padding added to reach 14, and they start locked.
  for (int i = 10; i < 14; ++i) EXPECT_FALSE(r.famousLevelDatas[i].unlocked || r.famousLevelDatas[i].done);
  EXPECT_EQ(r.secretLevelDones, std::vector<bool>(7, false));
  EXPECT_TRUE(datas.GetVIPLevelDone(0));
  EXPECT_EQ(r.dailySessionMinigameCounts, std::vector<int32_t>(3, 0));
  ASSERT_TRUE(r.dailyMissionClaimeds.has_value());
  // The file was written back at once, and what was written reads again.
  world.Restart();
  GameDatas again;
  again.LoadDatas();
  EXPECT_EQ(again.coins(), 777u);
  EXPECT_EQ(again.savedDatas().famousLevelDatas.size(), 14u);
}

TEST_F(GameDatasLoad, AReadableFileIsWrittenBackAtOnceInTheGamesOwnForm) {
  const std::string text = "{\"coins\":777,\"diamonds\":4}";
  SavedDatas asRead;
  std::string error;
  // Decode and Encode give the expected bytes without going through LoadDatas. The file must match
  // them exactly, so a change made to the record between reading and writing back would fail here.
  ASSERT_TRUE(SaveFile::Decode(HandMadeStream(text), asRead, error)) << error;
  WriteSaveText(text);
  GameDatas datas;
  datas.LoadDatas();
  EXPECT_EQ(ReadBytes(SavePath()), SaveFile::Encode(asRead)) << "every field, before any save";
}

TEST_F(GameDatasLoad, LongerListsStayAsTheyAre) {
  // Each list is one longer than the game needs, six against five and four against three. Padding
  // may only lengthen a list; cutting it would throw away saved progress.
  WriteSaveText("{\"vipLevelDones\":[true,true,true,true,true,true],\"dailySessionMinigameCounts\":[1,2,3,4]}");
  GameDatas datas;
  datas.LoadDatas();
  EXPECT_EQ(datas.savedDatas().vipLevelDones.size(), 6u);
  EXPECT_EQ(datas.savedDatas().dailySessionMinigameCounts, (std::vector<int32_t>{1, 2, 3, 4}));
  // The count runs over the whole stored list, so the sixth flag is included.
  EXPECT_EQ(datas.vipLevelFinishedCount(), 6);
  EXPECT_EQ(datas.diamonds(), 1u);  // not in the file: keeps its default
}

TEST_F(GameDatasLoad, EmptyDailyArraysReadAsAbsent) {
  // How an absent array is written: the next load creates it.
  WriteSaveText("{\"dailyMissionClaimeds\":[],\"dailyMissionCompleteds\":[true,false,true]}");
  GameDatas datas;
  datas.LoadDatas();
  // The empty array is replaced by three false flags, while the filled one beside it keeps its
  // values.
  EXPECT_FALSE(datas.GetDailyMissionClaimed(0));
  EXPECT_TRUE(datas.GetDailyMissionCompleted(0));
  EXPECT_FALSE(datas.GetDailyMissionCompleted(1));
  EXPECT_TRUE(datas.GetDailyMissionCompleted(2));
}

// Lists inside one another, `levels` deep.
std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// The bytes are a std::string because the stream contains zero bytes, which would end a C string
// early.
struct BadFile {
  const char* what;
  std::string bytes;
};

TEST_F(GameDatasLoad, UnusableFileIsKeptAsideWithOneLogLineAndTheGameStartsNew) {
  const std::string good = "{\"coins\":5}";
  // The cases below cut this stream at fixed offsets. The header record fills bytes 0 to 16, byte
  // 17 is the record type, 18 to 21 the object id, 22 the length and 23 the first character of the
  // text. The length takes a single byte because the text has only 11 characters.
  const std::string stream = HandMadeStream(good);
  // The cases go inward, from the stream to the JSON text and then to single fields. 0x7F claims
  // 127 characters where 11 follow, and the five-byte length decodes to 2^31 - 1. 4294967296 is
  // 2^32, one more than 32 bits can hold. The deep nesting would exhaust the stack of a parser
  // that recurses without a limit.
  const BadFile cases[] = {
      {"truncated", stream.substr(0, stream.size() - 3)},
      {"wrong header", "\x01" + stream.substr(1)},
      {"wrong record type", stream.substr(0, 17) + "\x07" + stream.substr(18)},
      {"length past the end", stream.substr(0, 22) + "\x7F" + stream.substr(23)},
      {"length larger than the file", stream.substr(0, 22) + "\xFF\xFF\xFF\xFF\x07" + stream.substr(23)},
      {"text that is not JSON", HandMadeStream("{\"coins\":5")},
      {"JSON that is not an object", HandMadeStream("[1,2,3]")},
      {"text field where a number goes", HandMadeStream("{\"coins\":\"many\"}")},
      {"negative unsigned value", HandMadeStream("{\"coins\":-1}")},
      {"fraction in an integer", HandMadeStream("{\"policeStationLevel\":1.5}")},
      {"value past the 32-bit range", HandMadeStream("{\"sessionCount\":4294967296}")},
      {"null list", HandMadeStream("{\"finishedCases\":null}")},
      {"list of the wrong kind", HandMadeStream("{\"vipLevelDones\":[1,0]}")},
      {"famous entry of the wrong shape", HandMadeStream("{\"famousLevelDatas\":[{\"done\":\"yes\"}]}")},
      {"famous entry that is not an object", HandMadeStream("{\"famousLevelDatas\":[true]}")},
      {"daily flags shorter than three", HandMadeStream("{\"dailyMissionClaimeds\":[true,false]}")},
      {"daily flags longer than three", HandMadeStream("{\"dailyMissionCompleteds\":[true,true,true,true]}")},
      {"empty file", ""},
      {"text nested past the limit", HandMadeStream(Nested(100000))},
      {"a field nested past the limit", HandMadeStream("{\"coins\":" + Nested(100000) + "}")},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.what);
    // The clock stands still, so a file kept by the previous case would have the same name and
    // push this one to a "-2" suffix. Emptying the folder keeps the expected name the same for
    // each case.
    std::filesystem::remove_all(world.dataDir());
    std::filesystem::create_directories(world.dataDir());
    datatest::WriteBytes(SavePath(), c.bytes);
    world.logs().Clear();

    GameDatas datas;
    datas.LoadDatas();

    ExpectNewRecord(datas);
    // Asserted before Lines()[0] is read, and exact, so a second message about the same file fails
    // too.
    ASSERT_EQ(world.logs().Lines().size(), 1u);
    EXPECT_EQ(world.logs().Lines()[0].level, platform::LogLevel::Error);
    const std::string aside = SavePath() + ".corrupt-" + std::to_string(kWorldUtc);
    EXPECT_TRUE(world.logs().Contains(aside));
    // The bad file is moved and not copied, which leaves its old path free for the next save.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(ReadBytes(aside), c.bytes);
    // The new record is saved over nothing the player could still want.
    datas.coins(10);
    datas.SaveDatas();
    // Saving the new record must not touch the file that was kept aside.
    EXPECT_EQ(ReadBytes(aside), c.bytes);
  }
}

TEST_F(GameDatasLoad, SecondBadFileOnTheSameSecondGetsItsOwnName) {
  // Both loads fall in the same second of the manual clock, so the time alone cannot tell the two
  // names apart. Each round writes its own junk, because the previous load moved the file away.
  for (int i = 0; i < 2; ++i) {
    datatest::WriteBytes(SavePath(), "junk" + std::to_string(i));
    GameDatas datas;
    datas.LoadDatas();
  }
  const std::string base = "product.sav.corrupt-" + std::to_string(kWorldUtc);
  std::vector<std::string> kept;
  // The folder can also hold files of the preference store, so only names that belong to the
  // progress file are compared.
  for (const std::string& name : FilesIn(world.dataDir())) {
    if (name.starts_with("product.sav")) kept.push_back(name);
  }
  EXPECT_EQ(kept, (std::vector<std::string>{base, base + "-2"}));
  // The later content sits under "-2", which shows that the first kept file was not overwritten.
  EXPECT_EQ(ReadBytes(world.dataDir() + "/" + base + "-2"), "junk1");
}

TEST_F(GameDatasLoad, LoadingRemovesWhatInterruptedSavesLeftBesideTheFile) {
  WriteSaveText("{\"coins\":12}");
  // Leftover temporary files go whether they hold half a record or nothing, but the ".corrupt-"
  // file beside them has to stay.
  datatest::WriteBytes(SavePath() + ".tmp-Ab12Cd", "half a record");
  datatest::WriteBytes(SavePath() + ".tmp-9xY8wz", "");
  datatest::WriteBytes(SavePath() + ".corrupt-1798761600", "kept by an earlier start");
  GameDatas datas;
  datas.LoadDatas();
  EXPECT_EQ(datas.coins(), 12u);
  std::vector<std::string> kept;
  for (const std::string& name : FilesIn(world.dataDir())) {
    if (name.starts_with("product.sav")) kept.push_back(name);
  }
  EXPECT_EQ(kept, (std::vector<std::string>{"product.sav", "product.sav.corrupt-1798761600"}));
}

TEST_F(GameDatasLoad, AProgressFileThatIsALinkStaysALinkAndItsTargetIsSaved) {
  // A folder of its own, outside the data folder, so that its listing at the end shows exactly
  // what saving left beside the target.
  const support::TempDir elsewhere;
  datatest::WriteBytes(elsewhere.File("real.sav"), HandMadeStream("{\"coins\":40}"));
  std::filesystem::create_symlink(elsewhere.File("real.sav"), SavePath());
  GameDatas datas;
  datas.LoadDatas();
  EXPECT_EQ(datas.coins(), 40u);
  datas.coins(41);
  datas.SaveDatas();
  // Renaming a new file onto the link's own path would replace the link, so the save has to work
  // on the path it points to.
  EXPECT_TRUE(std::filesystem::is_symlink(SavePath()));
  world.Restart();
  GameDatas again;
  again.LoadDatas();
  EXPECT_EQ(again.coins(), 41u);
  // Only the target itself remains, with no temporary file next to it.
  EXPECT_EQ(datatest::FilesIn(elsewhere.path()), std::vector<std::string>{"real.sav"});
}

TEST_F(GameDatasLoad, AProgressFileThatIsNoRegularFileIsKeptAsideUntouched) {
  ASSERT_EQ(::mkfifo(SavePath().c_str(), 0600), 0);  // reading it must not wait for a writer
  GameDatas datas;
  datas.LoadDatas();
  ExpectNewRecord(datas);
  const std::string aside = SavePath() + ".corrupt-" + std::to_string(kWorldUtc);
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "not a regular file"));
  // Still a FIFO under the new name, so it was renamed and not read and copied.
  EXPECT_TRUE(std::filesystem::is_fifo(aside));
}

TEST_F(GameDatasLoad, EachBadSettingsFileIsKeptAsideUnderItsOwnName) {
  // The preference store reads its file when the world starts again, so each round plants a bad
  // file and restarts to have it found.
  for (int i = 0; i < 2; ++i) {
    datatest::WriteBytes(world.dataDir() + "/prefs.json", "junk" + std::to_string(i));
    world.Restart();
  }
  std::vector<std::string> kept;
  for (const std::string& name : FilesIn(world.dataDir())) {
    // The dot at the end of the prefix leaves out prefs.json itself, which a restart may have
    // created anew.
    if (name.starts_with("prefs.json.")) kept.push_back(name);
  }
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_TRUE(kept[0].starts_with("prefs.json.corrupt-")) << kept[0];
  // The names are sorted, and the plain one comes before the same name with "-2" added, so kept[0]
  // is the file from the first round.
  EXPECT_EQ(kept[1], kept[0] + "-2");
  EXPECT_EQ(ReadBytes(world.dataDir() + "/" + kept[0]), "junk0");
  EXPECT_EQ(ReadBytes(world.dataDir() + "/" + kept[1]), "junk1");
}

TEST_F(GameDatasLoad, SettingsComeFromThePreferenceStoreAndAbsentKeysKeepDefaults) {
  // The values are stored before LoadDatas, which is what reads them into datas.
  PlayerPrefs::SetInt(PlayerPrefKey::SoundActive, 0);
  PlayerPrefs::SetInt(PlayerPrefKey::VibrationActive, 7);  // any nonzero integer is true
  PlayerPrefs::SetFloat(PlayerPrefKey::MusicVolume, 0.25f);
  PlayerPrefs::SetInt(PlayerPrefKey::EnableOENotifications, 1);
  GameDatas datas;
  datas.LoadDatas();
  EXPECT_FALSE(datas.isSoundActive());
  EXPECT_TRUE(datas.isVibrationActive());
  // 0.25 is exact in binary, so the float can be compared for equality after its trip through the
  // store.
  EXPECT_EQ(datas.musicVolume(), 0.25f);
  // Nothing was stored for this key, so the default of 1.0 stays, as does the true of
  // firstTimeOEPopup.
  EXPECT_EQ(datas.sfxVolume(), 1.0f);
  EXPECT_TRUE(datas.enableOENotifications());
  EXPECT_TRUE(datas.firstTimeOEPopup());
}

}  // namespace
