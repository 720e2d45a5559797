// Showing, exporting and importing the progress file by hand.
#include "data/SaveFileTool.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "data/GameDatas.h"
#include "data/PlayerPrefKey.h"
#include "platform/io/FolderLock.h"
#include "platform/io/PlayerPrefs.h"
#include "tests/data/DataFixture.h"

namespace {

using datatest::HandMadeStream;
using datatest::ReadBytes;
using datatest::WriteBytes;

// Runs show, exportTo and importFrom on a data folder filled by a real GameDatas save, and checks
// both the text they answer and the bytes left on disk. A refused import must leave the progress
// file as it was, down to the byte. Copies and bad input live in a second temporary folder, so
// that they never disturb the one under test. The import time is fixed, which makes the name of
// the backup file known in advance.
constexpr uint32_t kImportTime = 1798765200;

class SaveFileToolTest : public datatest::DataFixture {
 protected:
  // A game that played a little and saved.
  void SavedGame(uint64_t coins) {
    // Local on purpose: the object is gone when the tool runs, which then works from the files. A
    // second call loads the earlier save and replaces it with the new coins.
    GameDatas datas;
    datas.LoadDatas();
    datas.coins(coins);
    datas.musicVolume(0.5f);
    datas.SaveDatas();
  }
  support::TempDir elsewhere;
};

TEST_F(SaveFileToolTest, ShowPrintsTheRecordAndTheSettings) {
  SavedGame(4321);
  const SaveFileTool::Result shown = SaveFileTool::show(world.dataDir());
  ASSERT_TRUE(shown.ok) << shown.output;
  // The space after the colon comes from the indented print; the file itself holds compact text.
  EXPECT_NE(shown.output.find("\"coins\": 4321"), std::string::npos) << shown.output;
  EXPECT_LT(shown.output.find("\"lastApplicationLaunchTime\""), shown.output.find("\"nextCollectTime\""));
  EXPECT_NE(shown.output.find("MusicVolume = 0.5"), std::string::npos) << shown.output;
  // A save never stores this switch, so show has to say that it is absent and not invent a value.
  EXPECT_NE(shown.output.find("EnableOENotifications = (not set)"), std::string::npos) << shown.output;
}

// Every file of a folder with its bytes, to see that nothing changed.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  // Keyed by name, so an added, removed or altered file each makes two snapshots differ.
  std::map<std::string, std::string> files;
  for (const std::string& name : datatest::FilesIn(folder)) files[name] = ReadBytes(folder + "/" + name);
  return files;
}

TEST_F(SaveFileToolTest, ShowChangesNothingInTheFolder) {
  SavedGame(4321);
  world.Restart();
  // A damaged settings file and a leftover temporary file are things a helpful reader might repair
  // or delete. show must leave both alone, and the damaged settings must not keep it from printing
  // the record.
  WriteBytes(world.dataDir() + "/prefs.json", "not a preference table");
  WriteBytes(SavePath() + ".tmp-Ab12Cd", "a save cut short");
  const auto before = Snapshot(world.dataDir());
  const SaveFileTool::Result shown = SaveFileTool::show(world.dataDir());
  ASSERT_TRUE(shown.ok) << shown.output;
  EXPECT_NE(shown.output.find("\"coins\": 4321"), std::string::npos) << shown.output;
  EXPECT_EQ(Snapshot(world.dataDir()), before);
}

TEST_F(SaveFileToolTest, ShowAndExportRefuseAMissingOrBrokenFile) {
  // Nothing was saved yet, so this is the missing file; the broken one follows.
  EXPECT_FALSE(SaveFileTool::show(world.dataDir()).ok);
  WriteBytes(SavePath(), "garbage");
  const SaveFileTool::Result shown = SaveFileTool::show(world.dataDir());
  EXPECT_FALSE(shown.ok);
  EXPECT_NE(shown.output.find("not a progress file of this game"), std::string::npos) << shown.output;
  EXPECT_FALSE(SaveFileTool::exportTo(world.dataDir(), elsewhere.File("copy.sav")).ok);
  // A refused export leaves nothing at the target, so no one can take a damaged copy for a good
  // one.
  EXPECT_FALSE(std::filesystem::exists(elsewhere.File("copy.sav")));
}

TEST_F(SaveFileToolTest, ShowRefusesAFileNestedPastTheLimit) {
  // The framing is valid and the whole is about 200 KB, below the size limit, so the nesting is
  // what gets refused. Without a depth limit, this many brackets could exhaust the stack of a
  // recursive parser.
  WriteBytes(SavePath(), HandMadeStream("{\"coins\":" + std::string(100000, '[') + std::string(100000, ']') + "}"));
  const SaveFileTool::Result shown = SaveFileTool::show(world.dataDir());
  EXPECT_FALSE(shown.ok);
  EXPECT_NE(shown.output.find("nested deeper than 64 levels"), std::string::npos) << shown.output;
  EXPECT_EQ(shown.output.find('\n'), std::string::npos) << "one line: " << shown.output;
}

TEST_F(SaveFileToolTest, AnExportedFileImportsBackAndTheReplacedOneIsKept) {
  SavedGame(100);
  ASSERT_TRUE(SaveFileTool::exportTo(world.dataDir(), elsewhere.File("copy.sav")).ok);
  EXPECT_EQ(ReadBytes(elsewhere.File("copy.sav")), ReadBytes(SavePath()));
  SavedGame(200);
  // Taken before the import, because afterwards only the backup holds these bytes.
  const std::string replaced = ReadBytes(SavePath());

  const SaveFileTool::Result imported =
      SaveFileTool::importFrom(world.dataDir(), elsewhere.File("copy.sav"), kImportTime);
  ASSERT_TRUE(imported.ok) << imported.output;
  const std::string bak = SavePath() + ".bak-" + std::to_string(kImportTime);
  EXPECT_NE(imported.output.find(bak), std::string::npos) << imported.output;
  EXPECT_EQ(ReadBytes(bak), replaced);
  // 100 and not 200 shows that the import took effect and that a normal load accepts the imported
  // file.
  GameDatas datas;
  datas.LoadDatas();
  EXPECT_EQ(datas.coins(), 100u);
}

TEST_F(SaveFileToolTest, ImportRefusesAnythingButAProgressFileAndChangesNothing) {
  SavedGame(300);
  const std::string before = ReadBytes(SavePath());
  // The rows fail at different layers: no framing, framing around text that is not JSON, JSON
  // whose coins is no number, no bytes at all, and nesting past the limit.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"plain JSON", "{\"coins\": 5}"},
      {"stream of another text", HandMadeStream("not json")},
      {"record of the wrong shape", HandMadeStream("{\"coins\": true}")},
      {"empty file", ""},
      {"text nested past the limit", HandMadeStream(std::string(100000, '[') + std::string(100000, ']'))},
  };
  for (const auto& c : cases) {
    WriteBytes(elsewhere.File("in.sav"), c.bytes);
    const SaveFileTool::Result imported =
        SaveFileTool::importFrom(world.dataDir(), elsewhere.File("in.sav"), kImportTime);
    EXPECT_FALSE(imported.ok) << c.what;
    EXPECT_NE(imported.output.find("nothing was changed"), std::string::npos) << imported.output;
    EXPECT_EQ(ReadBytes(SavePath()), before) << c.what;
  }
  EXPECT_FALSE(SaveFileTool::importFrom(world.dataDir(), elsewhere.File("missing.sav"), kImportTime).ok);
  // Neither the bad files nor the missing one led to a backup: the input is judged before the
  // current file is set aside.
  EXPECT_FALSE(std::filesystem::exists(SavePath() + ".bak-" + std::to_string(kImportTime)));
}

TEST_F(SaveFileToolTest, OnlyRegularFilesWithinTheSizeLimitAreTakenOrReplaced) {
  SavedGame(300);
  const std::string before = ReadBytes(SavePath());
  ASSERT_EQ(::mkfifo(elsewhere.File("pipe").c_str(), 0600), 0);
  // A record of more than a megabyte is not one this game wrote.
  { std::ofstream(elsewhere.File("huge.sav")); }
  // Extends the empty file to 2 MiB without writing content, which is enough because the size
  // alone must refuse it.
  std::filesystem::resize_file(elsewhere.File("huge.sav"), 2 * 1024 * 1024);
  // /dev/zero has no end and a pipe blocks until someone writes, so both must be recognised by
  // their file type before a read is tried.
  const struct {
    const char* file;
    const char* reason;
  } imports[] = {
      {"/dev/zero", "not a regular file"},
      {"pipe", "not a regular file"},  // answers at once, never waits for a writer
      {"huge.sav", "larger than 1048576 bytes"},
  };
  for (const auto& c : imports) {
    SCOPED_TRACE(c.file);
    const std::string file = c.file[0] == '/' ? std::string(c.file) : elsewhere.File(c.file);
    const SaveFileTool::Result imported = SaveFileTool::importFrom(world.dataDir(), file, kImportTime);
    EXPECT_FALSE(imported.ok);
    EXPECT_NE(imported.output.find(c.reason), std::string::npos) << imported.output;
    EXPECT_EQ(ReadBytes(SavePath()), before);
  }
  // An export must not write into the pipe, which would wait for a reader, nor replace it with a
  // regular file.
  const SaveFileTool::Result exported = SaveFileTool::exportTo(world.dataDir(), elsewhere.File("pipe"));
  EXPECT_FALSE(exported.ok);
  EXPECT_TRUE(std::filesystem::is_fifo(elsewhere.File("pipe")));
}

TEST_F(SaveFileToolTest, ImportIsRefusedWhileAGameHoldsTheFolder) {
  SavedGame(100);
  ASSERT_TRUE(SaveFileTool::exportTo(world.dataDir(), elsewhere.File("copy.sav")).ok);
  SavedGame(200);
  const std::string current = ReadBytes(SavePath());
  // Plays the running game. The tool runs in this same process, so the lock has to keep out a
  // second holder even there.
  platform::FolderLock game;
  std::string error;
  ASSERT_TRUE(game.TryLock(world.dataDir(), error)) << error;

  const SaveFileTool::Result refused =
      SaveFileTool::importFrom(world.dataDir(), elsewhere.File("copy.sav"), kImportTime);
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.output,
            "the data folder " + world.dataDir() + " is in use by another copy of the game; nothing was changed");
  EXPECT_EQ(ReadBytes(SavePath()), current);
  EXPECT_FALSE(std::filesystem::exists(SavePath() + ".bak-" + std::to_string(kImportTime)));
  // Looking is allowed while the game runs.
  EXPECT_TRUE(SaveFileTool::show(world.dataDir()).ok);

  game.Unlock();
  // The same import now succeeds, so the lock was the only thing that stood in its way.
  EXPECT_TRUE(SaveFileTool::importFrom(world.dataDir(), elsewhere.File("copy.sav"), kImportTime).ok);
}

TEST_F(SaveFileToolTest, ImportIntoAFolderWithoutProgressKeepsNoCopy) {
  SavedGame(50);
  ASSERT_TRUE(SaveFileTool::exportTo(world.dataDir(), elsewhere.File("copy.sav")).ok);
  // With no file to set aside, the import has to create the progress file and not fail at the
  // backup.
  std::filesystem::remove(SavePath());
  ASSERT_TRUE(SaveFileTool::importFrom(world.dataDir(), elsewhere.File("copy.sav"), kImportTime).ok);
  EXPECT_EQ(ReadBytes(SavePath()), ReadBytes(elsewhere.File("copy.sav")));
}

}  // namespace
