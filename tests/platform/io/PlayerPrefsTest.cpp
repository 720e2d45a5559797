/*
 * Exercises the static PlayerPrefs store against a real file: typed values, saving, reopening, and
 * what happens to files it cannot use. The fixture opens prefs.json in a fresh temporary folder
 * before each test and closes the store afterwards, and a Close followed by an Open plays the part
 * of a program restart. Tests that plant a file for Open to read close the store first, so that it
 * has nothing pending to write over the planted content. Log capture begins shortly before the
 * open under test, which lets several tests demand exactly one line.
 */
#include "platform/io/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using platform::AtomicFile;
using platform::LogLevel;
using platform::PlayerPrefs;

// Each test starts with an empty store, as no file exists yet at the path. TearDown closes the
// store while the folder is still there: gtest destroys the fixture, and m_temp with it, only
// after TearDown.
class PlayerPrefsTest : public testing::Test {
 protected:
  void SetUp() override {
    m_folder = m_temp.path();
    m_path = (m_folder / "prefs.json").string();
    PlayerPrefs::Open(m_path);
  }
  void TearDown() override { PlayerPrefs::Close(); }

  // Close writes pending changes, so values set or deleted without an explicit Save also survive
  // this.
  void Reopen() {
    PlayerPrefs::Close();
    PlayerPrefs::Open(m_path);
  }

  // The paths of the files kept aside beside the store, sorted.
  std::vector<std::string> KeptAside() const {
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(m_folder)) {
      // Only the prefix is matched because the store picks the rest of the name. Folders count as
      // well as files, which AnUnreadableFileIsKeptAside needs.
      if (entry.path().filename().string().starts_with("prefs.json.corrupt-")) kept.push_back(entry.path().string());
    }
    std::sort(kept.begin(), kept.end());
    return kept;
  }

  support::TempDir m_temp;  // removed with its content after each test
  fs::path m_folder;
  std::string m_path;
};

TEST_F(PlayerPrefsTest, ValuesComeBackWithTheirTypeAfterARestart) {
  PlayerPrefs::SetInt("sessions", -42);
  // 0.1f has no exact binary value, so the exact comparison after the restart shows that the text
  // in the file keeps enough digits.
  PlayerPrefs::SetFloat("musicVolume", 0.1f);
  PlayerPrefs::SetFloat("whole", 3.0f);
  PlayerPrefs::SetString("lang", "zh \xe4\xb8\xad\xe6\x96\x87 \"quoted\"");
  ASSERT_TRUE(PlayerPrefs::Save());
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("sessions"), -42);
  EXPECT_EQ(PlayerPrefs::GetFloat("musicVolume"), 0.1f);
  // A fraction with a whole value must come back as a fraction. The defaults of -1 tell a stored
  // value from a missing one: GetFloat answers 3, while GetInt finds no whole number under the key
  // and answers -1.
  EXPECT_EQ(PlayerPrefs::GetFloat("whole", -1.0f), 3.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("whole", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("lang"), "zh \xe4\xb8\xad\xe6\x96\x87 \"quoted\"");
}

// Reading does not convert between types, so the whole number 7 is not 7.0 to GetFloat. A key
// holds one value across all types: after SetString the number is gone and GetInt answers its
// default.
TEST_F(PlayerPrefsTest, AKeyStoredWithAnotherTypeAnswersTheDefault) {
  PlayerPrefs::SetInt("n", 7);
  EXPECT_TRUE(PlayerPrefs::HasKey("n"));
  EXPECT_EQ(PlayerPrefs::GetFloat("n", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("n", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
  // Setting another type replaces the value.
  PlayerPrefs::SetString("n", "seven");
  EXPECT_EQ(PlayerPrefs::GetInt("n", 0), 0);
  EXPECT_EQ(PlayerPrefs::GetString("n"), "seven");
}

TEST_F(PlayerPrefsTest, DeletionsLastAcrossARestart) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::Save();
  // No Save follows the deletions. They reach the file only through the Close inside Reopen, so a
  // deletion has to count as a change.
  PlayerPrefs::DeleteKey("a");
  PlayerPrefs::DeleteKey("never-set");
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
  PlayerPrefs::DeleteAll();
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, CloseSavesOnlyWhenSomethingChanged) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Close();
  ASSERT_TRUE(fs::exists(m_path));
  PlayerPrefs::Open(m_path);
  // Removed behind the store's back: if Close wrote an unchanged store, the file would be there
  // again.
  fs::remove(m_path);
  PlayerPrefs::Close();
  EXPECT_FALSE(fs::exists(m_path));
}

TEST_F(PlayerPrefsTest, SavingWithNoValueChangedLeavesTheFileAlone) {
  PlayerPrefs::SetInt("sessions", 3);
  PlayerPrefs::SetFloat("musicVolume", 0.5f);
  PlayerPrefs::SetString("lang", "zh");
  ASSERT_TRUE(PlayerPrefs::Save());
  // A lambda without captures converts to a plain function pointer, so touch needs no
  // std::function.
  struct Case {
    const char* what;
    void (*touch)();
  };
  const Case unchanged[] = {
      {"the same whole number", [] { PlayerPrefs::SetInt("sessions", 3); }},
      {"the same fraction", [] { PlayerPrefs::SetFloat("musicVolume", 0.5f); }},
      {"the same text", [] { PlayerPrefs::SetString("lang", "zh"); }},
      {"a key that is not there deleted", [] { PlayerPrefs::DeleteKey("never-set"); }},
  };
  for (const Case& c : unchanged) {
    SCOPED_TRACE(c.what);
    // A file the store did not write: a save that writes would replace it.
    ASSERT_TRUE(AtomicFile::Write(m_path, "left alone"));
    c.touch();
    // Having nothing to write counts as success.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(AtomicFile::Read(m_path), "left alone");
  }
  // These rows run in order against one store, and each needs the state left by the one before.
  // sessions becomes 4, then 4.0, which differs in type alone; name is added and then deleted. In
  // another order a row could change nothing and fail.
  const Case changed[] = {
      {"another whole number", [] { PlayerPrefs::SetInt("sessions", 4); }},
      {"the same number as a fraction", [] { PlayerPrefs::SetFloat("sessions", 4.0f); }},
      {"a new key", [] { PlayerPrefs::SetString("name", "ann"); }},
      {"a key deleted", [] { PlayerPrefs::DeleteKey("name"); }},
  };
  for (const Case& c : changed) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(AtomicFile::Write(m_path, "left alone"));
    c.touch();
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_NE(AtomicFile::Read(m_path), "left alone");
  }
}

// The store is opened anew without a Close, which moves it off the path from SetUp. Save answers
// true although it writes nothing, and the folder stays empty because the first store had no
// changes to write either.
TEST_F(PlayerPrefsTest, AnEmptyPathKeepsTheStoreInMemory) {
  PlayerPrefs::Open("");
  PlayerPrefs::SetInt("a", 1);
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  EXPECT_TRUE(fs::is_empty(m_folder));
}

TEST_F(PlayerPrefsTest, SaveThatCannotWriteAnswersFalseWithALogLine) {
  // The parent folder does not exist and Save does not create it, so the write fails.
  PlayerPrefs::Open((m_folder / "missing" / "prefs.json").string());
  PlayerPrefs::SetInt("a", 1);
  platform::LogCapture log;
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json"));
  // Puts the store back in memory, so TearDown does not close one whose path cannot be written.
  PlayerPrefs::Open("");
}

TEST_F(PlayerPrefsTest, AMissingFileStartsEmptyWithOneLine) {
  // SetUp set no value, so there may be no file; fs::remove then just answers false.
  fs::remove(m_path);
  platform::LogCapture log;
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "PlayerPrefs: no preference file at " + m_path + " yet, starting empty");
  // A missing file is an ordinary first start, so nothing is kept aside.
  EXPECT_TRUE(KeptAside().empty());
}

// One unusable preference file. The contents are a std::string so that a row can hold zero bytes;
// the name becomes part of the gtest test name and may hold only letters and digits.
struct BadFileCase {
  const char* name;
  std::string contents;
  const char* problem;
};

class PlayerPrefsBadFileTest : public PlayerPrefsTest, public testing::WithParamInterface<BadFileCase> {};

// A file that gives no store is reported once and kept aside, byte for byte, so that the
// next save does not destroy what the player had.
TEST_P(PlayerPrefsBadFileTest, StartsEmptyAndKeepsTheFileAside) {
  const BadFileCase& c = GetParam();
  PlayerPrefs::Close();
  ASSERT_TRUE(AtomicFile::Write(m_path, c.contents));
  platform::LogCapture log;
  PlayerPrefs::Open(m_path);
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_NE(log.Lines()[0].text.find(c.problem), std::string::npos) << log.Lines()[0].text;
  ASSERT_EQ(KeptAside().size(), 1u);
  const std::string aside = KeptAside()[0];
  EXPECT_NE(log.Lines()[0].text.find("kept aside as " + aside), std::string::npos);
  EXPECT_EQ(AtomicFile::Read(aside), c.contents);
  // The next save creates a new prefs.json and must leave the kept copy as it was.
  PlayerPrefs::SetInt("a", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(AtomicFile::Read(aside), c.contents);
}

// The rows cover text that does not parse, JSON whose top level is not an object, and nesting
// beyond the limit. Binary gives its length of 4, since the literal would otherwise end at its
// leading zero byte and be empty. NestedPastTheLimit is well-formed, with 100000 arrays inside two
// objects, so only the depth limit can refuse it.
INSTANTIATE_TEST_SUITE_P(PlayerPrefs, PlayerPrefsBadFileTest,
                         testing::Values(BadFileCase{"Empty", "", "is not JSON"},
                                         BadFileCase{"Truncated", "{\"int\": {\"a\": 1", "is not JSON"},
                                         BadFileCase{"Binary", std::string("\0\x01\xff\xfe", 4), "is not JSON"},
                                         BadFileCase{"Array", "[1, 2, 3]", "does not hold a preference table"},
                                         BadFileCase{"Number", "12", "does not hold a preference table"},
                                         BadFileCase{"NestedPastTheLimit",
                                                     "{\"int\": {\"a\": " + std::string(100000, '[') +
                                                         std::string(100000, ']') + "}}",
                                                     "nested deeper than 64 levels"}),
                         [](const testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, AnUnreadableFileIsKeptAside) {
  PlayerPrefs::Close();
  // A folder at the store's path cannot be read as a file, whatever permissions the user has. The
  // inner folder shows that it is moved aside with its content.
  fs::create_directories(fs::path(m_path) / "inside");
  platform::LogCapture log;
  PlayerPrefs::Open(m_path);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("cannot read " + m_path + " (not a regular file)"), std::string::npos);
  ASSERT_EQ(KeptAside().size(), 1u);
  EXPECT_TRUE(fs::is_directory(KeptAside()[0] + "/inside"));
  // With the folder moved away the path is free again, so an ordinary save succeeds.
  PlayerPrefs::SetInt("a", 1);
  EXPECT_TRUE(PlayerPrefs::Save());
}

// If a name were used twice, a later file would replace an earlier one and fewer than three would
// remain.
TEST_F(PlayerPrefsTest, EachUnreadableFileIsKeptAsideUnderItsOwnName) {
  for (const char* contents : {"first bad file", "second bad file", "third bad file"}) {
    PlayerPrefs::Close();
    ASSERT_TRUE(AtomicFile::Write(m_path, contents));
    PlayerPrefs::Open(m_path);
  }
  const std::vector<std::string> kept = KeptAside();
  ASSERT_EQ(kept.size(), 3u);
  std::vector<std::string> contents;
  // A file that cannot be read becomes a text that fails the comparison below. The contents are
  // sorted afterwards because the order of the kept names need not be the order of writing.
  for (const std::string& path : kept) contents.push_back(AtomicFile::Read(path).value_or("(unreadable)"));
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first bad file", "second bad file", "third bad file"}));
}

TEST_F(PlayerPrefsTest, AReadOnlyStoreChangesNothingInItsFolder) {
  PlayerPrefs::Close();
  ASSERT_TRUE(AtomicFile::Write(m_path, "not a store"));
  // An ordinary Open would clear this name away as the leftover of a save; a read-only one must
  // not.
  ASSERT_TRUE(AtomicFile::Write(m_path + ".tmp-Ab12Cd", "a save cut short"));
  platform::LogCapture log;
  PlayerPrefs::OpenReadOnly(m_path);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "left as it is"));
  // Gives the store a change to write, so that both Save and Close would have a reason to touch
  // the file.
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  PlayerPrefs::Close();
  EXPECT_EQ(AtomicFile::Read(m_path), "not a store");
  EXPECT_EQ(AtomicFile::Read(m_path + ".tmp-Ab12Cd"), "a save cut short");
  EXPECT_TRUE(KeptAside().empty());
}

TEST_F(PlayerPrefsTest, OpeningRemovesWhatInterruptedSavesLeftBesideTheFile) {
  PlayerPrefs::SetInt("a", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Close();
  // Leftovers of this store's own writes go; anything else stays.
  for (const char* name : {"prefs.json.tmp-Ab12Cd", "prefs.json.tmp-000000"}) {
    ASSERT_TRUE(AtomicFile::Write((m_folder / name).string(), "cut short"));
  }
  // The names removed are the store's own file name, ".tmp-" and six more characters. Here "short"
  // has five, ".keep" runs past the six, and other.json belongs to another file, so these stay.
  for (const char* name :
       {"prefs.json.tmp-short", "prefs.json.tmp-Ab12Cd.keep", "other.json.tmp-Ab12Cd", "notes.txt"}) {
    ASSERT_TRUE(AtomicFile::Write((m_folder / name).string(), "mine"));
  }
  PlayerPrefs::Open(m_path);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(m_folder)) names.push_back(entry.path().filename().string());
  // A directory iterator gives its entries in no fixed order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"notes.txt", "other.json.tmp-Ab12Cd", "prefs.json",
                                             "prefs.json.tmp-Ab12Cd.keep", "prefs.json.tmp-short"}));
}

TEST_F(PlayerPrefsTest, ValuesOfTheWrongTypeAreSkippedOneByOne) {
  PlayerPrefs::Close();
  // A whole number is accepted as a float, but 1.5 is not accepted as an int. 99999999999 is
  // beyond a 32-bit int, whose largest value is 2147483647, and 1e300 is beyond the largest float,
  // about 3.4e38. A section with an unknown name is skipped as a whole.
  const char* text = R"({
    "int": {"ok": 5, "text": "x", "fraction": 1.5, "huge": 99999999999, "negative": -3},
    "float": {"volume": 0.25, "whole": 2, "flag": true, "tooBig": 1e300},
    "string": {"name": "ann", "number": 3, "nested": {"a": 1}},
    "bool": {"b": true},
    "int_list": [1, 2]
  })";
  ASSERT_TRUE(AtomicFile::Write(m_path, text));
  platform::LogCapture log;
  PlayerPrefs::Open(m_path);
  EXPECT_EQ(PlayerPrefs::GetInt("ok"), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("negative"), -3);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 2.0f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "ann");
  for (const char* key : {"text", "fraction", "huge", "flag", "tooBig", "number", "nested", "b"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  }
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
  // The nine are three from int, two from float, two from string, and the sections bool and
  // int_list counted once each, so b is not named. They are listed in file order, not sorted: text
  // comes before fraction.
  EXPECT_EQ(log.Lines()[0].text, "PlayerPrefs: skipped 9 entries of the wrong type in " + m_path +
                                     ": text, fraction, huge, flag, tooBig, number, nested, bool, int_list");
  // Bad entries do not make the whole file unusable, so it stays where it is.
  EXPECT_TRUE(KeptAside().empty());
}

TEST_F(PlayerPrefsTest, SavedFileIsAJsonTableByType) {
  PlayerPrefs::SetInt("sessions", 3);
  PlayerPrefs::SetFloat("volume", 0.5f);
  PlayerPrefs::SetString("lang", "en");
  ASSERT_TRUE(PlayerPrefs::Save());
  const platform::Json saved = platform::Json::parse(AtomicFile::Read(m_path).value());
  // Comparing parsed values leaves layout and key order out of the test. 0.5 is exact both as a
  // float and as a double, so the numbers compare equal.
  const platform::Json expected = {
      {"int", {{"sessions", 3}}}, {"float", {{"volume", 0.5}}}, {"string", {{"lang", "en"}}}};
  EXPECT_EQ(saved, expected);
}

// The data cache reads and writes from other threads; every call takes the store's lock.
TEST_F(PlayerPrefsTest, CallsFromManyThreadsAreSafe) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) {
        // The thread number is part of the key, so no two threads share one, and each must read
        // back its own value while the others change the table.
        const std::string key = "t" + std::to_string(t) + "_" + std::to_string(i);
        PlayerPrefs::SetInt(key, i);
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), i);
        // Each thread saves at i = 0, 50, 100 and 150, mixing file writes with the other threads'
        // changes. Values set later may reach the file only through the Close in Reopen.
        if (i % 50 == 0) PlayerPrefs::Save();
      }
    });
  }
  // The store may be reopened only once no thread uses it any more.
  for (std::thread& thread : threads) thread.join();
  Reopen();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(PlayerPrefs::GetInt("t" + std::to_string(t) + "_199", -1), 199);
}

}  // namespace
