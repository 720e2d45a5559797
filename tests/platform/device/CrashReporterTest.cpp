#include "platform/device/DesktopCrashReporter.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Reports(const std::string& folder) {
  std::vector<fs::path> reports;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("crash-", 0) == 0 && entry.path().extension() == ".txt") reports.push_back(entry.path());
  }
  return reports;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs `crash` in a child process with a reporter set up as `enable` says; answers the
// child's wait status.
template <class Crash>
int RunChild(const std::string& folder, bool enable, Crash crash) {
  pid_t pid = ::fork();
  if (pid == 0) {
    platform::Log::SetConsole(false);
    platform::DesktopCrashReporter reporter(folder);
    reporter.Init("0123456789");
    reporter.SetEnabled(true);
    if (!enable) reporter.SetEnabled(false);
    crash();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

class CrashReporterTest : public testing::Test {
 protected:
  support::TempDir m_dir;
};

TEST_F(CrashReporterTest, EachHandledSignalLeavesAReportAndStillEndsTheProcess) {
  struct Case {
    int signal;
    const char* name;
  };
  const Case cases[] = {
      {SIGSEGV, "signal: SIGSEGV (11)"}, {SIGABRT, "signal: SIGABRT (6)"}, {SIGFPE, "signal: SIGFPE (8)"},
      {SIGILL, "signal: SIGILL (4)"},    {SIGBUS, "signal: SIGBUS (7)"},
  };
  for (const Case& c : cases) {
    support::TempDir folder;
    int status = RunChild(folder.path(), true, [&] { ::raise(c.signal); });
    ASSERT_TRUE(WIFSIGNALED(status)) << c.name;
    EXPECT_EQ(WTERMSIG(status), c.signal) << c.name;

    auto reports = Reports(folder.path());
    ASSERT_EQ(reports.size(), 1u) << c.name;
    std::string report = ReadText(reports[0]);
    EXPECT_NE(report.find(c.name), std::string::npos) << report;
    EXPECT_NE(report.find("app id: 0123456789"), std::string::npos) << report;
    EXPECT_NE(report.find("backtrace:\n"), std::string::npos) << report;
    // The backtrace has frames after its heading.
    EXPECT_GT(report.size(), report.find("backtrace:\n") + 11) << report;
  }
}

TEST_F(CrashReporterTest, AnAbortFromTheLibraryIsReported) {
  int status = RunChild(m_dir.path(), true, [] { std::abort(); });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGABRT);
  ASSERT_EQ(Reports(m_dir.path()).size(), 1u);
}

TEST_F(CrashReporterTest, ADisabledReporterWritesNothing) {
  int status = RunChild(m_dir.path(), false, [] { ::raise(SIGSEGV); });
  // Whatever handled the crash instead (the default action, or a sanitizer's own handler
  // put back by disabling), the child did not get past it.
  EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(Reports(m_dir.path()).empty());
}

TEST_F(CrashReporterTest, DisablingPutsBackTheHandlerThatWasThere) {
  struct sigaction before {};
  sigaction(SIGFPE, nullptr, &before);
  {
    platform::Log::SetConsole(false);
    platform::DesktopCrashReporter reporter(m_dir.path());
    reporter.SetEnabled(true);
    EXPECT_TRUE(reporter.IsEnabled());
    struct sigaction during {};
    sigaction(SIGFPE, nullptr, &during);
    EXPECT_NE(during.sa_handler, before.sa_handler);
    reporter.SetEnabled(false);
    EXPECT_FALSE(reporter.IsEnabled());
  }
  struct sigaction after {};
  sigaction(SIGFPE, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
