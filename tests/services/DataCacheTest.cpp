#include "services/DataCache.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/io/PlayerPrefs.h"
#include "services/MainThreadExecutor.h"
#include "support/FileWrites.h"
#include "support/TestWorld.h"

using Brannock::Services::DevTools::Cache::CachedData;
using Brannock::Services::DevTools::Cache::DataCache;
using Brannock::Services::DevTools::Cache::TIME_UNIT;
using ENVIRONMENT = Brannock::Services::WorkspaceSettings::ENVIRONMENT;
using platform::Json;
using platform::PlayerPrefs;

namespace {

class DataCacheTest : public ::testing::Test {
 protected:
  support::TestWorld world;

  static Json StoredIndex(const std::string& prefKey = DataCache::KEY_FOR_KEYS) {
    return Json::parse(PlayerPrefs::GetString(prefKey, "null"));
  }
};

// A small record as the typed conveniences store it.
class Clue : public Brannock::Libs::JSON::JSONObjectClass {
 public:
  std::string name;
  int weight = 0;
  void Init(const Json& json) override {
    name = json.at("name").get<std::string>();
    weight = json.at("weight").get<int>();
  }
  Json ToJSON() const override { return {{"name", name}, {"weight", weight}}; }
};

std::shared_ptr<Clue> MakeClue(const std::string& name, int weight) {
  auto clue = std::make_shared<Clue>();
  clue->name = name;
  clue->weight = weight;
  return clue;
}

}  // namespace

TEST_F(DataCacheTest, AValueIsReadBackAtOnceAndAfterARestart) {
  DataCache::CacheValue("coins", 5);
  EXPECT_EQ(DataCache::GetValue("coins", 0), 5);

  world.Restart();
  EXPECT_EQ(DataCache::GetValue("coins", 0), 5);
  CachedData entry;
  DataCache::GetJSONArray("coins", &entry);
  EXPECT_TRUE(entry.FromCache);
}

TEST_F(DataCacheTest, TheStoredTextIsTheEntryWithDataLifetimeAndDate) {
  DataCache::CacheJSONObject("profile", Json{{"name", "Ada"}}, 2, TIME_UNIT::Minutes);

  Json stored = Json::parse(PlayerPrefs::GetString("profile"));
  ASSERT_TRUE(stored.is_object());
  EXPECT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored["data"], Json::array({Json{{"name", "Ada"}}}));
  EXPECT_EQ(stored["lifetime"], 120000);
  // 2027-01-01 00:00 UTC on the test clock, in milliseconds.
  EXPECT_DOUBLE_EQ(stored["date"].get<double>(), 1798761600000.0);
}

TEST_F(DataCacheTest, AMissingKeyAnswersTheDefault) {
  EXPECT_EQ(DataCache::GetValue("nothing here", "none"), "none");
  EXPECT_FALSE(DataCache::GetJSONArray("nothing here"));
  EXPECT_FALSE(DataCache::GetJSONObject("nothing here"));
}

TEST_F(DataCacheTest, AnEntryLivesForItsLifetimeInEveryUnitAndThenStaysStoredButUnanswered) {
  struct Case {
    TIME_UNIT unit;
    double seconds;  // one unit, in seconds
  };
  const Case cases[] = {{TIME_UNIT::Milliseconds, 0.001}, {TIME_UNIT::Seconds, 1},  {TIME_UNIT::Minutes, 60},
                        {TIME_UNIT::Hours, 3600},         {TIME_UNIT::Days, 86400}, {TIME_UNIT::Months, 2592000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    const std::string key = "timed" + std::to_string(c.seconds);
    DataCache::CacheValue(key, 1, 10, c.unit);
    world.clock().Advance(10 * c.seconds - 0.001);
    EXPECT_EQ(DataCache::GetValue(key, 0), 1);
    world.clock().Advance(0.001);
    EXPECT_EQ(DataCache::GetValue(key, 0), 0);
    EXPECT_TRUE(DataCache::HasDataKey(key));
  }
}

TEST_F(DataCacheTest, AnExpiredEntryStaysExpiredAfterARestart) {
  DataCache::CacheValue("ab", "A", 10, TIME_UNIT::Seconds);
  world.clock().Advance(11);
  world.Restart();
  EXPECT_EQ(DataCache::GetValue("ab", ""), "");
  EXPECT_TRUE(DataCache::HasDataKey("ab"));
}

TEST_F(DataCacheTest, AnEntryWithoutTimeNeverExpires) {
  DataCache::CacheValue("forever", true);
  world.clock().Advance(10.0 * 365 * 86400);
  EXPECT_EQ(DataCache::GetValue("forever", false), true);
}

TEST_F(DataCacheTest, ReadsAnswerCopiesThatCannotChangeTheCache) {
  DataCache::CacheJSONArray("list", Json::array({1, 2}));
  Json first = *DataCache::GetJSONArray("list");
  first.push_back(3);
  Json object = DataCache::GetJSONObject("list").value_or(Json());
  EXPECT_EQ(*DataCache::GetJSONArray("list"), Json::array({1, 2}));
  EXPECT_TRUE(object.is_null());  // the first element is not an object
}

TEST_F(DataCacheTest, BadStoredTextIsLoggedRemovedAndAnswersNothingWithoutTouchingOtherEntries) {
  const std::vector<std::string> badTexts = {
      "{not json",
      "5",
      "[1, 2]",
      R"({"lifetime": -1, "date": 0})",
      R"({"data": 7, "lifetime": -1, "date": 0})",
      R"({"data": [1], "lifetime": "long", "date": 0})",
      R"({"data": [1], "lifetime": -1})",
      R"({"data": "not json either", "lifetime": -1, "date": 0})",
  };
  for (const std::string& text : badTexts) {
    SCOPED_TRACE(text);
    DataCache::CacheValue("neighbour", 42);
    DataCache::CacheValue("broken", 1);
    world.Restart();
    PlayerPrefs::SetString("broken", text);
    world.logs().Clear();

    EXPECT_EQ(DataCache::GetValue("broken", -1), -1);
    EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "broken"));
    EXPECT_FALSE(PlayerPrefs::HasKey("broken"));
    EXPECT_EQ(StoredIndex(), Json::array({"neighbour"}));
    EXPECT_EQ(DataCache::GetValue("neighbour", 0), 42);
  }
}

TEST_F(DataCacheTest, StoredDataIsNormalisedIntoAnArray) {
  PlayerPrefs::SetString("object", R"({"data": {"value": 3}, "lifetime": -1, "date": 0})");
  PlayerPrefs::SetString("text", R"({"data": "[{\"value\": 4}]", "lifetime": -1, "date": 0})");
  EXPECT_EQ(DataCache::GetValue("object", 0), 3);
  EXPECT_EQ(DataCache::GetValue("text", 0), 4);
  EXPECT_EQ(*DataCache::GetJSONArray("object"), Json::array({Json{{"value", 3}}}));
}

TEST_F(DataCacheTest, AnEmptyTextOrAValueOfAnotherTypeAnswersNothingAndIsKept) {
  PlayerPrefs::SetString("blank", "");
  PlayerPrefs::SetInt("number", 3);
  EXPECT_FALSE(DataCache::GetJSONArray("blank"));
  EXPECT_FALSE(DataCache::GetJSONArray("number"));
  EXPECT_TRUE(PlayerPrefs::HasKey("blank"));
  EXPECT_EQ(PlayerPrefs::GetInt("number"), 3);
}

TEST_F(DataCacheTest, LogoutRemovesTheIndexedKeysAndKeepsTheOthers) {
  DataCache::CacheValue("group", "B");
  DataCache::CacheValue("counter", 3);
  DataCache::CacheValue("kept", "yes", -1, TIME_UNIT::Milliseconds, true);
  EXPECT_EQ(StoredIndex(), Json::array({"group", "counter"}));

  world.Restart();
  DataCache::RemoveAll();

  EXPECT_EQ(DataCache::GetValue("group", ""), "");
  EXPECT_EQ(DataCache::GetValue("counter", 0), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("group"));
  EXPECT_EQ(DataCache::GetValue("kept", ""), "yes");
  EXPECT_EQ(StoredIndex(), Json::array());
}

TEST_F(DataCacheTest, AKeyEntersTheIndexOnceHoweverOftenItIsWritten) {
  DataCache::CacheValue("counter", 1);
  DataCache::CacheValue("counter", 2);
  EXPECT_EQ(StoredIndex(), Json::array({"counter"}));
}

TEST_F(DataCacheTest, IndexElementsThatAreNotKeysAreLoggedAndSkipped) {
  DataCache::CacheValue("a", 1);
  DataCache::CacheValue("b", 2);
  world.Restart();
  PlayerPrefs::SetString(DataCache::KEY_FOR_KEYS, R"(["a", 5, {"x": 1}, "b"])");

  DataCache::RemoveAll();

  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "of the key index is not a key"));
  EXPECT_EQ(StoredIndex(), Json::parse(R"([5, {"x": 1}])"));
}

TEST_F(DataCacheTest, AnIndexThatIsNotJSONStartsEmptyWithALogLine) {
  PlayerPrefs::SetString(DataCache::KEY_FOR_KEYS, "garbage");
  DataCache::CacheValue("a", 1);
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "key index"));
  EXPECT_EQ(StoredIndex(), Json::array({"a"}));
}

TEST_F(DataCacheTest, RemoveOneForgetsTheEntryEverywhere) {
  DataCache::CacheValue("a", 1);
  DataCache::CacheValue("b", 2);
  DataCache::RemoveOne("a");
  EXPECT_FALSE(DataCache::HasDataKey("a"));
  EXPECT_EQ(DataCache::GetValue("a", 0), 0);
  EXPECT_EQ(StoredIndex(), Json::array({"b"}));
}

TEST_F(DataCacheTest, AnEntryAndItsPlaceInTheIndexReachTheFileInOneWrite) {
  support::FileWrites writes(world.dataDir());
  DataCache::CacheValue("a", 1);
  EXPECT_EQ(writes.Of("prefs.json"), 1);
  DataCache::RemoveOne("a");
  EXPECT_EQ(writes.Of("prefs.json"), 2);

  // What the one write held: the entry and the index, then neither.
  DataCache::CacheValue("b", 2);
  world.Restart();
  EXPECT_EQ(DataCache::GetValue("b", 0), 2);
  EXPECT_EQ(StoredIndex(), Json::array({"b"}));
  EXPECT_FALSE(DataCache::HasDataKey("a"));
}

TEST_F(DataCacheTest, ClearListsEmptiesOnlyTheMemoryMap) {
  DataCache::CacheValue("a", 1);
  DataCache::ClearLists();
  EXPECT_TRUE(DataCache::_cacheData->empty());
  EXPECT_EQ(DataCache::GetValue("a", 0), 1);
}

TEST_F(DataCacheTest, AnotherWorkspaceStoresUnderItsNameAndKeepsItsOwnIndexText) {
  DataCache::CacheValue("AB_GROUP_x", "A", -1, TIME_UNIT::Milliseconds, false, ENVIRONMENT::STAGE);

  EXPECT_TRUE(PlayerPrefs::HasKey("STAGE_AB_GROUP_x"));
  EXPECT_FALSE(PlayerPrefs::HasKey("AB_GROUP_x"));
  EXPECT_EQ(StoredIndex("STAGE_key_for_keys"), Json::array({"AB_GROUP_x"}));
  EXPECT_FALSE(PlayerPrefs::HasKey(DataCache::KEY_FOR_KEYS));
  EXPECT_EQ(DataCache::GetValue("AB_GROUP_x", "", false, ENVIRONMENT::STAGE), "A");
  // The production entry of the same key is another entry.
  EXPECT_EQ(DataCache::GetValue("AB_GROUP_x", "none"), "none");
}

TEST_F(DataCacheTest, AWriteFromAnotherThreadIsReadAtOnceAndStoredInTheNextFrame) {
  DataCache::Initialize();                    // the test thread is the game's main thread
  MainThreadExecutor::ExecuteInFrame([] {});  // the executor exists, as it does in the game
  std::thread worker([] { DataCache::CacheValue("from worker", 9); });
  worker.join();

  EXPECT_EQ(DataCache::GetValue("from worker", 0), 9);
  EXPECT_FALSE(PlayerPrefs::HasKey("from worker"));

  world.Step();
  EXPECT_TRUE(PlayerPrefs::HasKey("from worker"));
  EXPECT_EQ(StoredIndex(), Json::array({"from worker"}));
  world.Restart();
  EXPECT_EQ(DataCache::GetValue("from worker", 0), 9);
}

TEST_F(DataCacheTest, AWorkerThatReachesTheCacheFirstStillLeavesTheStoreToTheMainThread) {
  MainThreadExecutor::ExecuteInFrame([] {});  // the executor exists, as it does in the game
  std::thread worker([] { DataCache::CacheValue("from worker", 9); });
  worker.join();
  EXPECT_FALSE(PlayerPrefs::HasKey("from worker")) << "the worker wrote the store itself";
  world.Step();
  EXPECT_TRUE(PlayerPrefs::HasKey("from worker"));
}

TEST_F(DataCacheTest, RecordsAreStoredInTheirOwnJSONForm) {
  DataCache::CacheOne("clue", *MakeClue("knife", 3));
  DataCache::CacheList<Clue>("clues", {MakeClue("glove", 1), MakeClue("hair", 2)});
  DataCache::CacheDictionary<Clue>("byRoom", {{"kitchen", MakeClue("knife", 3)}});
  DataCache::CacheListedDictionary<Clue>("bySuspect", {{"butler", {MakeClue("glove", 1), MakeClue("cup", 4)}}});
  world.Restart();

  std::shared_ptr<Clue> clue = DataCache::GetOne<Clue>("clue");
  ASSERT_TRUE(clue);
  EXPECT_EQ(clue->name, "knife");
  auto clues = DataCache::GetList<Clue>("clues");
  ASSERT_TRUE(clues);
  ASSERT_EQ(clues->size(), 2u);
  EXPECT_EQ((*clues)[1]->name, "hair");
  auto byRoom = DataCache::GetDictionary<Clue>("byRoom");
  ASSERT_TRUE(byRoom);
  EXPECT_EQ(byRoom->at("kitchen")->weight, 3);
  auto bySuspect = DataCache::GetListedDictionary<Clue>("bySuspect");
  ASSERT_TRUE(bySuspect);
  ASSERT_EQ(bySuspect->at("butler").size(), 2u);
  EXPECT_EQ(bySuspect->at("butler")[1]->name, "cup");
}

TEST_F(DataCacheTest, AnEmptyEntryIsRemovedWhenRead) {
  DataCache::CacheJSONArray("nothing", Json());
  EXPECT_TRUE(DataCache::HasDataKey("nothing"));
  EXPECT_FALSE(DataCache::GetJSONArray("nothing"));
  EXPECT_FALSE(DataCache::HasDataKey("nothing"));
  EXPECT_EQ(StoredIndex(), Json::array());
}

TEST_F(DataCacheTest, AnEmptyListRemovesTheKey) {
  DataCache::CacheList<Clue>("clues", {MakeClue("glove", 1)});
  DataCache::CacheList<Clue>("clues", {});
  EXPECT_FALSE(DataCache::HasDataKey("clues"));
}

TEST_F(DataCacheTest, AStoredRecordOfTheWrongShapeGivesNothingAndALogLine) {
  DataCache::CacheJSONObject("clue", Json{{"name", 12}});
  EXPECT_FALSE(DataCache::GetOne<Clue>("clue"));
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "clue"));
}
