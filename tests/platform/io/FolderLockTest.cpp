// One copy of the game per data folder.
#include "platform/io/FolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace {

using platform::FolderLock;

TEST(FolderLockTest, ASecondHolderFindsTheFolderInUseUntilTheFirstLetsGo) {
  const support::TempDir folder;
  FolderLock first;
  std::string error;
  ASSERT_TRUE(first.TryLock(folder.path(), error)) << error;

  FolderLock second;
  EXPECT_FALSE(second.TryLock(folder.path(), error));
  EXPECT_EQ(error, "the data folder " + folder.path() + " is in use by another copy of the game");
  EXPECT_FALSE(second.locked());

  first.Unlock();
  EXPECT_TRUE(second.TryLock(folder.path(), error)) << error;
}

TEST(FolderLockTest, TheLockGoesWithItsHolder) {
  const support::TempDir folder;
  std::string error;
  {
    FolderLock held;
    ASSERT_TRUE(held.TryLock(folder.path(), error)) << error;
  }
  FolderLock next;
  EXPECT_TRUE(next.TryLock(folder.path(), error)) << error;
}

TEST(FolderLockTest, AFolderThatCannotHoldTheLockFileIsAnError) {
  const support::TempDir folder;
  FolderLock lock;
  std::string error;
  EXPECT_FALSE(lock.TryLock(folder.File("missing"), error));
  EXPECT_NE(error.find("cannot open " + folder.File("missing") + "/detective.lock"), std::string::npos) << error;
}

}  // namespace
