#include "services/DataSave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/PlayerPrefs.h"
#include "services/DataCache.h"
#include "support/TestWorld.h"

using Brannock::Services::KeyNotFoundException;
using Brannock::Services::CustomUserData::DataSave;
using Brannock::Services::DevTools::Cache::DataCache;
using platform::Json;

namespace {

class DataSaveTest : public ::testing::Test {
 protected:
  support::TestWorld world;
};

}  // namespace

TEST_F(DataSaveTest, AValueComesBackAfterARestartFromItsCacheEntry) {
  EXPECT_EQ(DataSave::Set<std::vector<int>>("badges", {1, 3}), (std::vector<int>{1, 3}));
  // The entry's value is the JSON text of the value, as a string.
  EXPECT_EQ(DataCache::GetValue("user_data_badges", Json()), "[1,3]");

  world.Restart();
  EXPECT_FALSE(DataSave::ExistInRam("badges"));
  EXPECT_TRUE(DataSave::ExistInCache("badges"));
  EXPECT_EQ(DataSave::Get<std::vector<int>>("badges"), (std::vector<int>{1, 3}));
  EXPECT_TRUE(DataSave::ExistInRam("badges"));
}

TEST_F(DataSaveTest, TheKeyIndexListsTheKeysInFirstWriteOrderAndIsKeptOnLogout) {
  DataSave::Set<int>("b", 1);
  DataSave::Set<int>("a", 2);
  DataSave::Set<int>("b", 3);
  EXPECT_EQ(*DataCache::GetJSONArray(DataSave::CACHE_KEY), Json::array({"b", "a"}));

  DataCache::RemoveAll();
  EXPECT_FALSE(DataSave::ExistInCache("a"));
  EXPECT_TRUE(DataCache::HasDataKey(DataSave::CACHE_KEY));
}

TEST_F(DataSaveTest, AKeyNeverSetFailsWithKeyNotFoundOrAnswersTheDefault) {
  EXPECT_THROW(DataSave::Get<int>("never"), KeyNotFoundException);
  EXPECT_EQ(DataSave::Get<int>("never", 7), 7);
  EXPECT_FALSE(DataSave::Exist("never"));
}

TEST_F(DataSaveTest, ANullValueCountsAsAbsentInMemory) {
  DataSave::Set<Json>("nothing", Json());
  EXPECT_FALSE(DataSave::ExistInRam("nothing"));
  EXPECT_TRUE(DataSave::Exist("nothing"));  // the cache still has its entry
}

TEST_F(DataSaveTest, AValueThatDoesNotReadAsTheTypeAskedForAnswersTheDefaultWithALogLine) {
  DataSave::Set<std::string>("name", "Ada");
  EXPECT_EQ(DataSave::Get<int>("name", -1), -1);
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "name"));
  EXPECT_EQ(DataSave::Get<std::string>("name"), "Ada");
}

TEST_F(DataSaveTest, ACachedValueOfTheWrongShapeCountsAsMissing) {
  DataCache::CacheValue("user_data_score", 12);  // a number, not the JSON text of one
  EXPECT_EQ(DataSave::Get<int>("score", 0), 0);
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "score"));
}

TEST_F(DataSaveTest, ClearForgetsOneKeyAndClearCacheTheKeysOfThisRun) {
  DataSave::Set<int>("old", 1);
  world.Restart();
  DataSave::Set<int>("a", 1);
  DataSave::Set<int>("b", 2);

  DataSave::Clear("a");
  EXPECT_FALSE(DataSave::Exist("a"));
  DataSave::ClearCache();
  EXPECT_FALSE(DataSave::Exist("b"));
  // Written in an earlier run, so this run's list does not know it.
  EXPECT_EQ(DataSave::Get<int>("old", 0), 1);
}
