/*
 * Covers the service settings from reading to use: the settings file in the content folder, the
 * parsing of single A/B tests, the refusal of malformed input, the rule for attribution keys, and
 * Apply. Loading and parsing return an empty optional on failure and put the reason in the error
 * string, so the tests look at both.
 */
#include "services/ServicesConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "services/GDPRPopup.h"
#include "services/TenjinProvider.h"
#include "support/TestWorld.h"

using Brannock::Services::ExternalServices::Analytics::TenjinProvider;
using platform::Json;

TEST(ServicesConfigTest, TheContentsSettingsHoldTheNoFirstLevelAdTestWithItsReferenceGroup) {
  std::string error;
  std::optional<ServicesConfig> config =
      ServicesConfig::Load(std::string(DETECTIVE_SOURCE_DIR) + "/content/config/services.json", error);
  ASSERT_TRUE(config) << error;
  // Tied to the real content file: adding or renaming an A/B test there means changing these
  // expectations as well.
  ASSERT_EQ(config->abTests.size(), 1u);
  const ABTestingConfig& test = config->abTests[0];
  EXPECT_EQ(test.ABTestName, "NoFirstLevelAd");
  ASSERT_GE(test.groups.size(), 2u);
  EXPECT_EQ(test.groups[0].groupName, "Ref");
  // Players from before the test keep the reference behaviour.
  EXPECT_TRUE(test.forceGroupToOldUser);
  EXPECT_EQ(test.indexOldUserGroup, 1);
}

TEST(ServicesConfigTest, ATestReadsEveryFieldAndKeepsTheDefaultsOfMissingOnes) {
  std::string error;
  // Group B has no probability and finishedConfig no keepTheirGroups; the checks below expect 0
  // and false for them, not an error.
  auto test = ABTestingConfig::FromJson(
      Json::parse(R"({"ABTestName": "t", "groups": [{"groupName": "A", "probability": 1}, {"groupName": "B"}],
                      "finishedConfig": {"isABTestFinished": true, "indexKeepedGroup": 2}})"),
      error);
  ASSERT_TRUE(test) << error;
  ASSERT_EQ(test->groups.size(), 2u);
  EXPECT_EQ(test->groups[1].probability, 0);
  EXPECT_FALSE(test->forceGroupToOldUser);
  EXPECT_TRUE(test->finishedConfig.isABTestFinished);
  EXPECT_FALSE(test->finishedConfig.keepTheirGroups);
  EXPECT_EQ(test->finishedConfig.indexKeepedGroup, 2);
}

TEST(ServicesConfigTest, SettingsOfTheWrongShapeAreRefusedWithTheField) {
  // Each pair holds a document and a piece of text its error must contain. For nested mistakes
  // that is the innermost field: "high" deep inside a group is reported as probability.
  const std::pair<const char*, const char*> cases[] = {
      {R"([])", "JSON object"},
      {R"({"abTests": {}})", "abTests"},
      {R"({"abTests": [{"ABTestName": 3}]})", "ABTestName"},
      {R"({"abTests": [{"ABTestName": "t", "groups": [{"groupName": "A", "probability": "high"}]}]})", "probability"},
      {R"({"abTests": [{"ABTestName": "t", "groups": [5]}]})", "groups"},
      {R"({"abTests": [{"ABTestName": "t", "finishedConfig": 1}]})", "finishedConfig"},
      {R"({"privacyAddress": 7})", "privacyAddress"},
  };
  for (const auto& [text, field] : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(ServicesConfig::FromJson(Json::parse(text), error));
    EXPECT_NE(error.find(field), std::string::npos) << error;
  }
}

TEST(ServicesConfigTest, AnAttributionKeyIsEmptyOr32UpperCaseLettersAndDigitsAndIsNeverRepeated) {
  EXPECT_TRUE(ServicesConfig::IsValidAttributionKey(""));
  // 26 letters and 6 digits make 32; the next key is one digit short, and the last has the right
  // length but lower-case letters.
  EXPECT_TRUE(ServicesConfig::IsValidAttributionKey("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"));
  EXPECT_FALSE(ServicesConfig::IsValidAttributionKey("ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"));
  EXPECT_FALSE(ServicesConfig::IsValidAttributionKey("abcdefghijklmnopqrstuvwxyz012345"));
  std::string error;
  EXPECT_FALSE(ServicesConfig::FromJson(Json{{"attributionApiKey", "secret-key-that-is-wrong"}}, error));
  // The refusal must not quote the key, so that a mistyped secret does not end up wherever the
  // error is shown.
  EXPECT_EQ(error.find("secret"), std::string::npos);
}

TEST(ServicesConfigTest, ApplyHandsTheKeyAndThePrivacyPageToTheirServices) {
  support::TestWorld world;
  ServicesConfig config;
  config.attributionApiKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  config.privacyAddress = "https://example.org/privacy";
  config.Apply();
  // Both values are static, so Apply can set them before any provider or popup object exists.
  EXPECT_EQ(*TenjinProvider::apiKey, config.attributionApiKey);
  EXPECT_EQ(*GDPRPopup::defaultPrivacyAddress, "https://example.org/privacy");
}
