#include "platform/device/RemoteSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.h"
#include "support/TestWorld.h"

namespace {

using platform::Json;
using platform::RemoteSettings;

class RemoteSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::Log::SetConsole(false);
    m_settings.onUpdated.Add([this] { ++m_updates; });
  }
  std::string WriteFile(const std::string& text) {
    std::string path = m_dir.File("remote.json");
    std::ofstream(path) << text;
    return path;
  }

  support::TempDir m_dir;
  RemoteSettings m_settings;
  int m_updates = 0;
};

TEST_F(RemoteSettingsTest, ValuesReadFromAFileAnswerByTypeWithDefaultsForTheRest) {
  ASSERT_TRUE(m_settings.LoadFile(
      WriteFile(R"({"version": "1.2", "targetFrameRate": 30, "hapticTimer": 0.25, "enableAds": true})")));
  EXPECT_EQ(m_updates, 1);

  EXPECT_EQ(m_settings.GetString("version"), "1.2");
  EXPECT_EQ(m_settings.GetInt("targetFrameRate", 60), 30);
  EXPECT_FLOAT_EQ(m_settings.GetFloat("hapticTimer", 0.2f), 0.25f);
  EXPECT_FLOAT_EQ(m_settings.GetFloat("targetFrameRate"), 30.0f);
  EXPECT_TRUE(m_settings.GetBool("enableAds"));
  EXPECT_EQ(m_settings.GetKeys(), (std::vector<std::string>{"version", "targetFrameRate", "hapticTimer", "enableAds"}));

  // Missing keys and values of another type answer the default.
  EXPECT_EQ(m_settings.GetString("missing", "x"), "x");
  EXPECT_EQ(m_settings.GetInt("version", 7), 7);
  EXPECT_EQ(m_settings.GetInt("hapticTimer", 7), 7);
  EXPECT_FALSE(m_settings.GetBool("targetFrameRate", false));
  EXPECT_EQ(m_settings.GetString("enableAds", "d"), "d");
}

TEST_F(RemoteSettingsTest, AnIntegerOutsideTheIntRangeIsNotAnInt) {
  m_settings.Apply(Json::parse(R"({"big": 3000000000, "small": -3000000000, "edge": 2147483647})"));
  EXPECT_EQ(m_settings.GetInt("big", -1), -1);
  EXPECT_EQ(m_settings.GetInt("small", -1), -1);
  EXPECT_EQ(m_settings.GetInt("edge", -1), 2147483647);
}

TEST_F(RemoteSettingsTest, ANewSetReplacesTheOldOneWhole) {
  m_settings.Apply(Json{{"a", 1}, {"b", 2}});
  m_settings.Apply(Json{{"b", 3}});
  EXPECT_FALSE(m_settings.HasKey("a"));
  EXPECT_EQ(m_settings.GetInt("b"), 3);
  EXPECT_EQ(m_updates, 2);
}

TEST_F(RemoteSettingsTest, ABadOrMissingFileKeepsTheValuesAndRaisesNoUpdate) {
  m_settings.Apply(Json{{"a", 1}});
  platform::LogCapture logs;
  EXPECT_FALSE(m_settings.LoadFile(WriteFile("{\"a\": 2,")));
  EXPECT_FALSE(m_settings.LoadFile(WriteFile("[1, 2]")));
  EXPECT_FALSE(m_settings.LoadFile(m_dir.File("absent.json")));
  EXPECT_EQ(m_settings.GetInt("a"), 1);
  EXPECT_EQ(m_updates, 1);
  EXPECT_EQ(logs.Count("RemoteSettings - "), 3);
}

}  // namespace
