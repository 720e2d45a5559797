#include "services/UserDataInfos.h"

#include <gtest/gtest.h>

#include "services/DataCache.h"
#include "support/TestWorld.h"

using Brannock::Services::DevTools::Cache::DataCache;
using Brannock::Services::MetaGame::UserDataInfos::UserDataInfos;

TEST(UserDataInfosTest, OnlyTheFirstLaunchIsAFirstSessionAndTheFirstVersionIsKept) {
  support::TestWorld world;
  UserDataInfos::applicationVersion = "1.0";
  EXPECT_TRUE(UserDataInfos::Instance().IsFirstSession);
  EXPECT_EQ(DataCache::GetValue(UserDataInfos::FIRST_VERSION_PLAYED, ""), "1.0");

  world.Restart();  // an update of the game
  UserDataInfos::applicationVersion = "1.1";
  EXPECT_FALSE(UserDataInfos::Instance().IsFirstSession);
  EXPECT_EQ(DataCache::GetValue(UserDataInfos::FIRST_VERSION_PLAYED, ""), "1.0");
}

TEST(UserDataInfosTest, TheRecordIsMadeOncePerRun) {
  support::TestWorld world;
  UserDataInfos& first = UserDataInfos::Instance();
  EXPECT_EQ(&first, &UserDataInfos::Instance());
  EXPECT_TRUE(UserDataInfos::Instance().IsFirstSession);
}

TEST(UserDataInfosTest, AfterALogoutRemovalTheNextLaunchIsAFirstSessionAgain) {
  support::TestWorld world;
  UserDataInfos::Instance();
  world.Restart();
  EXPECT_FALSE(UserDataInfos::Instance().IsFirstSession);
  DataCache::RemoveAll();

  world.Restart();
  EXPECT_TRUE(UserDataInfos::Instance().IsFirstSession);
}
