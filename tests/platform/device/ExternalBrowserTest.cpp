#include "platform/device/ExternalBrowser.h"
#include "platform/io/WebAddress.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TestWorld.h"

namespace {

using platform::ExternalBrowser;

TEST(ExternalBrowserTest, OnlyHttpAndHttpsAddressesWithAHostAreWebAddresses) {
  struct Case {
    const char* url;
    bool web;
  };
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"HTTP://example.org", true},
      {"http://example.org/a?b=c&d=e#f", true},
      {"https://", false},
      {"https:///path", false},
      {"ftp://example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.org", false},
      {"--version", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n", false},
      {"https://ex\xc3\xa4mple.org", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::WebAddress::IsWebAddress(c.url), c.web) << c.url;
}

// A stand-in opener that writes down the arguments it was given.
class FakeOpener : public testing::Test {
 protected:
  void SetUp() override {
    m_program = m_dir.File("opener");
    std::ofstream script(m_program);
    script << "#!/bin/sh\nprintf '%s|' \"$@\" > \"" << m_dir.File("arguments") << "\"\n";
    script.close();
    ::chmod(m_program.c_str(), 0755);
  }
  std::string Arguments() const {
    std::ifstream in(m_dir.File("arguments"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  support::TempDir m_dir;
  std::string m_program;
};

TEST_F(FakeOpener, TheAddressReachesTheOpenerAsOneArgumentThatNoShellReads) {
  std::string url =
      "https://example.org/?a=1;touch${IFS}" + m_dir.File("pwned") + "&b=$(touch " + m_dir.File("pwned2") + ")";
  auto pid = ExternalBrowser::Spawn(m_program, url);
  ASSERT_TRUE(pid.has_value());
  int status = 0;
  ASSERT_EQ(::waitpid(*pid, &status, 0), *pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  EXPECT_EQ(Arguments(), url + "|");
  EXPECT_FALSE(std::filesystem::exists(m_dir.File("pwned")));
  EXPECT_FALSE(std::filesystem::exists(m_dir.File("pwned2")));
}

TEST_F(FakeOpener, AMissingOpenerIsReportedNotThrown) {
  EXPECT_FALSE(ExternalBrowser::Spawn(m_dir.File("no-such-opener"), "https://example.org").has_value());
}

TEST(ExternalBrowserOpenTest, RefusesAnAddressThatIsNotAWebAddress) {
  EXPECT_FALSE(ExternalBrowser::Open("file:///etc/passwd"));
}

}  // namespace
