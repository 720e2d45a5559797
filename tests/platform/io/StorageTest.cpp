/*
 * Checks how Storage picks, creates and reports the private folder, either from an explicit choice
 * or from the XDG_DATA_HOME and HOME variables. The choice and the environment both belong to the
 * whole process, so the fixture withdraws the choice after each test and a scoped helper puts the
 * variables back.
 */
#include "platform/io/Storage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using platform::Storage;

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedVariable {
 public:
  // A null value unsets the variable, which is not the same as setting it to an empty text; the
  // rows below use both. The old value is copied because setenv may invalidate what getenv
  // answered. The name is kept as a bare pointer and must outlive the object, as a literal does.
  ScopedVariable(const char* name, const char* value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  // A variable that was not set before is unset again, not left empty.
  ~ScopedVariable() {
    if (m_old)
      ::setenv(m_name, m_old->c_str(), 1);
    else
      ::unsetenv(m_name);
  }

 private:
  const char* m_name;
  std::optional<std::string> m_old;
};

struct FolderCase {
  const char* dataHome;
  const char* home;
  const char* expected;
};

class StorageDefaultFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(StorageDefaultFolderTest, FollowsTheDesktopDataFolder) {
  const FolderCase c = GetParam();
  ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
  ScopedVariable home("HOME", c.home);
  EXPECT_EQ(Storage::DefaultPrivateFolder(), c.expected);
}

// An unset and an empty XDG_DATA_HOME both fall back to .local/share under HOME.
INSTANTIATE_TEST_SUITE_P(Storage, StorageDefaultFolderTest,
                         testing::Values(FolderCase{"/data/share", "/home/ann", "/data/share/detective"},
                                         FolderCase{nullptr, "/home/ann", "/home/ann/.local/share/detective"},
                                         FolderCase{"", "/home/ann", "/home/ann/.local/share/detective"},
                                         // A relative data folder is ignored, as the desktop convention asks.
                                         FolderCase{"relative/share", "/home/ann",
                                                    "/home/ann/.local/share/detective"}));

class StorageTest : public testing::Test {
 protected:
  void SetUp() override { m_folder = m_temp.path(); }
  void TearDown() override { Storage::SetPrivateFolder(""); }
  support::TempDir m_temp;  // removed with its content after each test
  fs::path m_folder;
};

TEST_F(StorageTest, SetPrivateFolderCreatesItAndPathsLiveInside) {
  // Neither a nor b exists, so the parent has to be created too.
  const std::string folder = (m_folder / "a" / "b").string();
  ASSERT_TRUE(Storage::SetPrivateFolder(folder));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(Storage::PrivateFolder(), folder);
  EXPECT_EQ(Storage::PathInPrivateFolder("product.sav"), folder + "/product.sav");
}

TEST_F(StorageTest, AFolderThatCannotBeMadeKeepsTheOneInUse) {
  ASSERT_TRUE(Storage::SetPrivateFolder(m_folder.string()));
  // A regular file stands where a parent folder is needed, so creation fails whatever permissions
  // the user has.
  const std::string blocked = (m_folder / "file").string();
  std::FILE* file = std::fopen(blocked.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  EXPECT_FALSE(Storage::SetPrivateFolder(blocked + "/inside"));
  EXPECT_EQ(Storage::PrivateFolder(), m_folder.string());
}

TEST_F(StorageTest, WithoutAChoiceTheDefaultFolderIsUsedAndCreated) {
  // Points the default into the temporary folder, so the check works on a folder of its own.
  ScopedVariable dataHome("XDG_DATA_HOME", m_folder.c_str());
  Storage::SetPrivateFolder("");
  EXPECT_EQ(Storage::PrivateFolder(), (m_folder / "detective").string());
  EXPECT_TRUE(fs::is_directory(m_folder / "detective"));
}

}  // namespace
