#include "services/DictionnaryExtensions.h"

#include <gtest/gtest.h>

#include <string>

using Brannock::Services::Dictionary;
using Brannock::Services::DictionnaryExtensions;

namespace {

using Counters = Dictionary<std::string, int>;

std::string Keys(const Counters& map) {
  std::string keys;
  for (const auto& entry : map) keys += entry.first;
  return keys;
}

}  // namespace

TEST(DictionnaryExtensionsTest, AddKeepsValuesAlreadyPresentUnlessReplacing) {
  struct Case {
    bool replace;
    int expectedA;
  };
  for (const Case& test : {Case{false, 1}, Case{true, 10}}) {
    Counters dict{{"a", 1}, {"b", 2}};
    DictionnaryExtensions::Add(dict, Counters{{"c", 3}, {"a", 10}, {"d", 4}}, test.replace);

    EXPECT_EQ(dict.at("a"), test.expectedA) << test.replace;
    EXPECT_EQ(dict.at("b"), 2);
    EXPECT_EQ(Keys(dict), "abcd") << "new keys follow in the other map's order";
  }
}

TEST(DictionnaryExtensionsTest, AddMergesEventParametersOfAnyValueKind) {
  Dictionary<std::string, platform::Json> parameters{{"location", "shop"}};
  DictionnaryExtensions::Add(parameters, Dictionary<std::string, platform::Json>{{"location", "menu"}, {"value", 1}});

  EXPECT_EQ(parameters.at("location"), "shop");
  EXPECT_EQ(parameters.at("value"), 1);
}

TEST(DictionnaryExtensionsTest, AddOfADictionaryIntoItselfChangesNothing) {
  Counters dict{{"a", 1}, {"b", 2}};
  DictionnaryExtensions::Add(dict, dict, true);

  EXPECT_EQ(dict, (Counters{{"a", 1}, {"b", 2}}));
}

TEST(DictionnaryExtensionsTest, ConvertToJSONKeepsTheMapsOrder) {
  const Counters map{{"b", 2}, {"a", 1}};
  const auto json = DictionnaryExtensions::ConvertToJSON(&map);

  ASSERT_TRUE(json.has_value());
  EXPECT_EQ(json->dump(), R"({"b":2,"a":1})");
  EXPECT_TRUE((*json)["a"].is_number_integer());
}

TEST(DictionnaryExtensionsTest, ConvertToJSONOfAnEmptyMapIsAnEmptyObjectAndOfNoMapNothing) {
  const Counters empty;

  ASSERT_TRUE(DictionnaryExtensions::ConvertToJSON(&empty).has_value());
  EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(&empty)->dump(), "{}");
  EXPECT_FALSE(DictionnaryExtensions::ConvertToJSON(nullptr).has_value());
}
