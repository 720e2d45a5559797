#include "services/JSONExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "services/JSONObjectClass.h"

using Brannock::Libs::JSON::JSONExtensions;
using Brannock::Libs::JSON::JSONNode;
using Brannock::Libs::JSON::JSONObjectClass;
using platform::Json;

namespace {

// A record that remembers how it was read, so a test sees whether Init ran and with which id.
class Suspect : public JSONObjectClass {
 public:
  using JSONObjectClass::Init;
  void Init(const Json& json) override { name = json.value("name", ""); }
  void Init(const Json& json, const std::string& id) override {
    this->id = id;
    JSONObjectClass::Init(json, id);
  }
  Json ToJSON() const override { return {{"name", name}}; }

  std::string id = "unset";
  std::string name = "nobody";
};

class Badge : public JSONObjectClass {
 public:
  void Init(const Json&) override {}
  Json ToJSON() const override { return Json::object(); }
};

std::string Names(const JSONExtensions::List<Suspect>& list) {
  std::string names;
  for (const auto& suspect : list) names += suspect->name + ";";
  return names;
}

}  // namespace

TEST(JSONExtensionsTest, ConvertIntoReadsTheRecordUnlessThereIsNoJSON) {
  auto read = JSONExtensions::ConvertInto<Suspect>(Json{{"name", "Ada"}}, "s1");
  EXPECT_EQ(read->name, "Ada");
  EXPECT_EQ(read->id, "s1");

  auto fresh = JSONExtensions::ConvertInto<Suspect>(Json(), "s2");
  EXPECT_EQ(fresh->name, "nobody");
  EXPECT_EQ(fresh->id, "unset");
}

TEST(JSONExtensionsTest, ConvertIntoListPutsEachRecordInPlaceOfItsElement) {
  JSONNode array(Json::parse(R"([{"name":"Ada"},7,{"name":"Bob"}])"));
  auto list = JSONExtensions::ConvertIntoList<Suspect>(array);

  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(Names(*list), "Ada;nobody;Bob;") << "an element that is no object gives a blank record";
  for (std::size_t i = 0; i < list->size(); ++i) EXPECT_EQ((*array.AsArray())[i].AsRecord(), (*list)[i]);
  EXPECT_EQ(array.ToJson().dump(), R"([{"name":"Ada"},{"name":"nobody"},{"name":"Bob"}])");
}

TEST(JSONExtensionsTest, ListConversionsOfANodeThatIsNoArrayGiveNothing) {
  for (const Json& json : {Json(), Json::object(), Json(3)}) {
    JSONNode node(json);
    EXPECT_FALSE(JSONExtensions::ConvertIntoList<Suspect>(node).has_value()) << json.dump();
    EXPECT_FALSE(JSONExtensions::SetIntoList<Suspect>(node).has_value()) << json.dump();
  }
}

TEST(JSONExtensionsTest, SetIntoListTakesBackOnlyTheRecordsOfTheType) {
  JSONNode array(Json::parse(R"([{"name":"Ada"},{"name":"Bob"}])"));
  auto converted = JSONExtensions::ConvertIntoList<Suspect>(array);
  array.AsArray()->emplace_back(Json{{"name", "plain"}});
  array.AsArray()->emplace_back(std::make_shared<Badge>());

  auto taken = JSONExtensions::SetIntoList<Suspect>(array);
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(*taken, *converted);
  EXPECT_EQ(JSONExtensions::SetIntoList<Badge>(array)->size(), 1u);
}

TEST(JSONExtensionsTest, ConvertIntoDictionaryUsesEachKeyAsTheRecordsId) {
  const JSONNode object(Json::parse(R"({"b":{"name":"Bob"},"a":{"name":"Ada"}})"));
  auto dictionary = JSONExtensions::ConvertIntoDictionary<Suspect>(object);

  ASSERT_TRUE(dictionary.has_value());
  ASSERT_EQ(dictionary->size(), 2u);
  EXPECT_EQ(dictionary->begin()->first, "b") << "members keep their order";
  EXPECT_EQ(dictionary->at("b")->name, "Bob");
  EXPECT_EQ(dictionary->at("a")->id, "a");
  EXPECT_FALSE(JSONExtensions::ConvertIntoDictionary<Suspect>(JSONNode(Json::array())).has_value());
}

TEST(JSONExtensionsTest, SetIntoDictionaryTakesBackOnlyTheRecordsOfTheType) {
  JSONNode object(Json::parse(R"({"kept":0,"plain":{"name":"Ada"},"badge":0})"));
  auto suspect = std::make_shared<Suspect>();
  (*object.AsMembers())[0].second = JSONNode(suspect);
  (*object.AsMembers())[2].second = JSONNode(std::make_shared<Badge>());

  auto taken = JSONExtensions::SetIntoDictionary<Suspect>(object);
  ASSERT_TRUE(taken.has_value());
  ASSERT_EQ(taken->size(), 1u);
  EXPECT_EQ(taken->at("kept"), suspect);
  EXPECT_TRUE(JSONExtensions::SetIntoDictionary<Suspect>(JSONNode(Json::object()))->empty());
  EXPECT_FALSE(JSONExtensions::SetIntoDictionary<Suspect>(JSONNode(Json::array())).has_value());
}

TEST(JSONExtensionsTest, ListedDictionariesConvertAndTakeBackTheListUnderEachKey) {
  JSONNode object(Json::parse(R"({"day1":[{"name":"Ada"}],"note":"skip","day2":[{"name":"Bob"},{"name":"Cy"}]})"));
  auto converted = JSONExtensions::ConvertIntoListedDictionary<Suspect>(object);

  ASSERT_TRUE(converted.has_value());
  ASSERT_EQ(converted->size(), 2u) << "a member that is no array has no list";
  EXPECT_EQ(Names(converted->at("day1")), "Ada;");
  EXPECT_EQ(Names(converted->at("day2")), "Bob;Cy;");

  auto taken = JSONExtensions::SetIntoListedDictionary<Suspect>(object);
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->at("day2"), converted->at("day2"));
  JSONNode number(Json(1));
  EXPECT_FALSE(JSONExtensions::ConvertIntoListedDictionary<Suspect>(number).has_value());
}
