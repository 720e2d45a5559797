#include "platform/io/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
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
  void SetUp() override {
    m_folder = m_temp.path();
  }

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
  EXPECT_EQ(error, "Is a directory");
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
}

}  // namespace
