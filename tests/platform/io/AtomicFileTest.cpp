#include "platform/io/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using platform::AtomicFile;

class AtomicFileTest : public testing::Test {
 protected:
  void SetUp() override { m_folder = m_temp.path(); }

  std::string Path(const std::string& name) const { return (m_folder / name).string(); }

  // Every name in the folder, so a test sees leftovers of a write.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  support::TempDir m_temp;  // removed with its content after each test
  fs::path m_folder;
};

TEST_F(AtomicFileTest, WriteThenReadGivesBackTheSameBytes) {
  const std::string bytes("line one\n\0binary\xff tail", 22);
  ASSERT_TRUE(AtomicFile::Write(Path("data.bin"), bytes));
  EXPECT_EQ(AtomicFile::Read(Path("data.bin")), bytes);
  ASSERT_TRUE(AtomicFile::Write(Path("empty"), ""));
  EXPECT_EQ(AtomicFile::Read(Path("empty")), "");
}

TEST_F(AtomicFileTest, WriteReplacesTheOldContentsAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(AtomicFile::Write(Path("prefs.json"), std::string(10000, 'a')));
  ASSERT_TRUE(AtomicFile::Write(Path("prefs.json"), "short"));
  EXPECT_EQ(AtomicFile::Read(Path("prefs.json")), "short");
  EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"});
}

TEST_F(AtomicFileTest, ReadOfAMissingFileOrAFolderAnswersNothingWithTheReason) {
  std::string error;
  EXPECT_EQ(AtomicFile::Read(Path("missing"), &error), std::nullopt);
  EXPECT_EQ(error, "No such file or directory");
  fs::create_directory(Path("folder"));
  EXPECT_EQ(AtomicFile::Read(Path("folder"), &error), std::nullopt);
  EXPECT_EQ(error, "not a regular file");
}

TEST_F(AtomicFileTest, ReadTakesOnlyARegularFileWithinTheSizeLimit) {
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
  fs::create_directory(Path("folder"));
  ASSERT_TRUE(AtomicFile::Write(Path("at-limit"), std::string(100, 'a')));
  ASSERT_TRUE(AtomicFile::Write(Path("past-limit"), std::string(101, 'a')));
  // A sparse file past the default limit costs no disk space.
  { std::ofstream(Path("huge")); }
  fs::resize_file(Path("huge"), AtomicFile::kMaxReadBytes + 1);
  fs::create_symlink("/dev/zero", Path("zeros"));
  const struct {
    const char* name;
    size_t limit;
    const char* reason;  // empty: read
  } cases[] = {
      {"pipe", 100, "not a regular file"},  // answers at once, never waits for a writer
      {"folder", 100, "not a regular file"},
      {"zeros", 100, "not a regular file"},
      {"at-limit", 100, ""},
      {"past-limit", 100, "larger than 100 bytes"},
      {"huge", AtomicFile::kMaxReadBytes, "larger than 1048576 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const std::optional<std::string> bytes = AtomicFile::Read(Path(c.name), &error, c.limit);
    EXPECT_EQ(bytes.has_value(), std::string(c.reason).empty());
    EXPECT_EQ(error, c.reason);
  }
}

TEST_F(AtomicFileTest, WriteRefusesToReplaceAnythingButARegularFile) {
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
  fs::create_symlink("pipe", Path("link-to-pipe"));
  for (const char* name : {"pipe", "link-to-pipe"}) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(Path(name), "bytes", &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_fifo(Path("pipe")));
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"link-to-pipe", "pipe"}));
}

TEST_F(AtomicFileTest, WriteThroughASymbolicLinkKeepsTheLinkAndReplacesItsTarget) {
  fs::create_directory(Path("elsewhere"));
  ASSERT_TRUE(AtomicFile::Write(Path("elsewhere/product.sav"), "old"));
  fs::create_symlink("elsewhere/product.sav", Path("relative"));
  fs::create_symlink(Path("relative"), Path("absolute-to-link"));
  fs::create_symlink("elsewhere/not-yet", Path("dangling"));
  int round = 0;
  for (const char* name : {"relative", "absolute-to-link"}) {
    SCOPED_TRACE(name);
    const std::string bytes = "new " + std::to_string(++round);
    ASSERT_TRUE(AtomicFile::Write(Path(name), bytes));
    EXPECT_TRUE(fs::is_symlink(Path(name)));
    EXPECT_EQ(AtomicFile::Read(Path("elsewhere/product.sav")), bytes);
  }
  ASSERT_TRUE(AtomicFile::Write(Path("dangling"), "first"));
  EXPECT_TRUE(fs::is_symlink(Path("dangling")));
  EXPECT_EQ(AtomicFile::Read(Path("elsewhere/not-yet")), "first");
  EXPECT_EQ(Names(), (std::vector<std::string>{"absolute-to-link", "dangling", "elsewhere", "relative"}));
}

TEST_F(AtomicFileTest, WriteAnswersWhyItFailed) {
  std::string error;
  EXPECT_FALSE(AtomicFile::Write(Path("no/such/folder/file"), "x", &error));
  EXPECT_EQ(error,
            "cannot write " + Path("no/such/folder/file") + " (create a temporary file): No such file or directory");
  EXPECT_TRUE(AtomicFile::Write(Path("file"), "x", &error));
  EXPECT_EQ(error, "");
}

TEST_F(AtomicFileTest, EachFileMovedAsideKeepsItsOwnName) {
  std::vector<std::string> kept;
  for (const char* bytes : {"one", "two", "three"}) {
    ASSERT_TRUE(AtomicFile::Write(Path("prefs.json"), bytes));
    kept.push_back(AtomicFile::MoveAside(Path("prefs.json"), "corrupt", 1798761600));
  }
  EXPECT_EQ(kept,
            (std::vector<std::string>{Path("prefs.json.corrupt-1798761600"), Path("prefs.json.corrupt-1798761600-2"),
                                      Path("prefs.json.corrupt-1798761600-3")}));
  EXPECT_EQ(AtomicFile::Read(kept[1]), "two");
  std::string error;
  EXPECT_EQ(AtomicFile::MoveAside(Path("prefs.json"), "corrupt", 1798761600, &error), "");
  EXPECT_NE(error.find("cannot move " + Path("prefs.json")), std::string::npos) << error;
}

TEST_F(AtomicFileTest, WriteIntoAMissingFolderFailsWithALogLine) {
  platform::LogCapture log;
  EXPECT_FALSE(AtomicFile::Write(Path("no/such/folder/file"), "x"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "cannot write " + Path("no/such/folder/file")));
  EXPECT_TRUE(Names().empty());
}

TEST_F(AtomicFileTest, WriteOverAFolderFailsAndRemovesItsTemporaryFile) {
  fs::create_directory(Path("target"));
  ASSERT_TRUE(AtomicFile::Write(Path("target/inside"), "kept"));
  platform::LogCapture log;
  EXPECT_FALSE(AtomicFile::Write(Path("target"), "new"));
  EXPECT_TRUE(log.Contains("replace the file"));
  EXPECT_EQ(AtomicFile::Read(Path("target/inside")), "kept");
  EXPECT_EQ(Names(), std::vector<std::string>{"target"});
}

// A write that fails half-way (here the file-size limit stops it after 64 bytes, as a full
// disk would) must leave the previous contents in place. It runs in a child process so that
// the limit never touches the test runner.
TEST_F(AtomicFileTest, WriteThatFailsHalfWayLeavesTheOldFile) {
  const std::string path = Path("product.sav");
  ASSERT_TRUE(AtomicFile::Write(path, "old record"));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    platform::LogCapture log;
    const bool written = AtomicFile::Write(path, std::string(4096, 'n'));
    ::_exit(written ? 1 : (log.Contains("(write)") ? 0 : 2));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write claimed success, 2: no log line";
  EXPECT_EQ(AtomicFile::Read(path), "old record");
  EXPECT_EQ(Names(), std::vector<std::string>{"product.sav"});
}

// The save written by round n: its filler length follows from n, so a file mixing two saves
// would not parse or would not match.
std::string Save(int n) {
  platform::Json record;
  record["save"] = n;
  record["filler"] = std::string(static_cast<size_t>(n % 97) * 211, 'x');
  return record.dump();
}

// A child saves in a loop and reports each save through a pipe; the test kills it with
// SIGKILL after a varying number of saves, at whatever point of the next save it has reached,
// and the file must still hold one whole save.
TEST_F(AtomicFileTest, FileAlwaysParsesAfterTheSavingProcessIsKilled) {
  const std::string path = Path("product.sav");
  for (int round = 0; round < 12; ++round) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      ::close(report[0]);
      for (int n = 0;; ++n) {
        if (!AtomicFile::Write(path, Save(n))) ::_exit(1);
        const char done = 1;
        if (::write(report[1], &done, 1) != 1) ::_exit(2);
      }
    }
    ::close(report[1]);
    const int savesBeforeKill = 1 + round % 5;
    for (int i = 0; i < savesBeforeKill; ++i) {
      char done = 0;
      ASSERT_EQ(::read(report[0], &done, 1), 1) << "the saving process stopped by itself";
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(report[0]);
    EXPECT_TRUE(WIFSIGNALED(status));

    const std::optional<std::string> text = AtomicFile::Read(path);
    ASSERT_TRUE(text.has_value());
    const platform::Json record = platform::Json::parse(*text, nullptr, false);
    ASSERT_FALSE(record.is_discarded()) << "round " << round << ": the file does not parse";
    const int n = record.at("save").get<int>();
    EXPECT_GE(n, savesBeforeKill - 1);
    EXPECT_EQ(*text, Save(n));
  }
  // The next start clears whatever the killed saves left half-written beside the file.
  AtomicFile::RemoveLeftovers(path);
  EXPECT_EQ(Names(), std::vector<std::string>{"product.sav"});
}

// Only names a write of that very file could have made go: "<name>.tmp-" and six letters
// or digits, regular files.
TEST_F(AtomicFileTest, RemoveLeftoversTakesOnlyTheTemporaryFilesOfThatFile) {
  const std::string path = Path("product.sav");
  ASSERT_TRUE(AtomicFile::Write(path, "record"));
  const std::vector<std::string> leftovers = {"product.sav.tmp-Ab12Cd", "product.sav.tmp-zzzzzz"};
  const std::vector<std::string> others = {"product.sav.corrupt-1798761600", "product.sav.tmp-Ab12C",
                                           "product.sav.tmp-Ab12Cd.txt", "prefs.json.tmp-Ab12Cd",
                                           "xproduct.sav.tmp-Ab12Cd"};
  for (const std::string& name : leftovers) ASSERT_TRUE(AtomicFile::Write(Path(name), "cut short"));
  for (const std::string& name : others) ASSERT_TRUE(AtomicFile::Write(Path(name), "kept"));
  fs::create_directory(Path("product.sav.tmp-folder"));
  EXPECT_EQ(AtomicFile::RemoveLeftovers(path), 2);
  std::vector<std::string> expected = others;
  expected.push_back("product.sav");
  expected.push_back("product.sav.tmp-folder");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
}

}  // namespace
