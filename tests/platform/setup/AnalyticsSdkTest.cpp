#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/device/RecordingAnalyticsSdk.h"
#include "platform/device/RecordingAttributionSdk.h"
#include "platform/setup/DeviceServices.h"
#include "support/TestWorld.h"

namespace {

using platform::Json;
using platform::ProgressionStatus;
using platform::ResourceFlow;

std::vector<Json> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<Json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  return lines;
}

struct AnalyticsCase {
  const char* name;
  std::function<void(platform::AnalyticsSdk&)> call;
  const char* line;
};

TEST(AnalyticsSdkTest, EachCallIsOneLineOfItsKind) {
  const AnalyticsCase cases[] = {
      {"initialize", [](auto& sdk) { sdk.Initialize(); },
       R"({"provider":"analytics","kind":"initialize","key":"","value":null,"parameters":{}})"},
      {"progression start, one level",
       [](auto& sdk) { sdk.AddProgressionEvent(ProgressionStatus::Start, "NormalCase"); },
       R"({"provider":"analytics","kind":"progression","key":"NormalCase","value":null,
           "parameters":{"status":"start","progression01":"NormalCase"}})"},
      {"progression fail, three levels and a score",
       [](auto& sdk) { sdk.AddProgressionEvent(ProgressionStatus::Fail, "Case", "12", "Scan", 40); },
       R"({"provider":"analytics","kind":"progression","key":"Case:12:Scan","value":40,
           "parameters":{"status":"fail","progression01":"Case","progression02":"12","progression03":"Scan"}})"},
      {"progression complete, two levels",
       [](auto& sdk) { sdk.AddProgressionEvent(ProgressionStatus::Complete, "Case", "3", "", 0); },
       R"({"provider":"analytics","kind":"progression","key":"Case:3","value":0,
           "parameters":{"status":"complete","progression01":"Case","progression02":"3"}})"},
      {"design with a value", [](auto& sdk) { sdk.AddDesignEvent("x", 3.5f); },
       R"({"provider":"analytics","kind":"design","key":"x","value":3.5,"parameters":{}})"},
      {"design without a value", [](auto& sdk) { sdk.AddDesignEvent("Minigame:Start"); },
       R"({"provider":"analytics","kind":"design","key":"Minigame:Start","value":null,"parameters":{}})"},
      {"design with its custom fields",
       [](auto& sdk) {
         sdk.AddDesignEvent("open menu", 1.0f, Json{{"name", "panel_MainPanel"}});
       },
       R"({"provider":"analytics","kind":"design","key":"open menu","value":1,"parameters":{"name":"panel_MainPanel"}})"},
      {"design value keeps its decimal form", [](auto& sdk) { sdk.AddDesignEvent("ratio", 0.1f); },
       R"({"provider":"analytics","kind":"design","key":"ratio","value":0.1,"parameters":{}})"},
      {"resource earned",
       [](auto& sdk) { sdk.AddResourceEvent(ResourceFlow::Source, "coins", 250.0f, "case", "level_bank_robbery"); },
       R"({"provider":"analytics","kind":"resource","key":"coins","value":250,
           "parameters":{"flow":"source","itemType":"case","itemId":"level_bank_robbery"}})"},
      {"resource spent", [](auto& sdk) { sdk.AddResourceEvent(ResourceFlow::Sink, "hard", 40.0f, "famous", "3"); },
       R"({"provider":"analytics","kind":"resource","key":"hard","value":40,
           "parameters":{"flow":"sink","itemType":"famous","itemId":"3"}})"},
  };
  for (const AnalyticsCase& c : cases) {
    platform::RecordingAnalyticsSdk sdk;
    c.call(sdk);
    auto lines = sdk.Lines();
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_EQ(lines[0], Json::parse(c.line)) << c.name;
  }
}

TEST(AttributionSdkTest, StartUpSequenceIsRecordedWithoutTheKey) {
  platform::RecordingAttributionSdk sdk;
  sdk.Instance("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345").OptInParams({"ip_address", "advertising_id"});
  sdk.Connect();
  sdk.SendEvent("level_up");
  sdk.SendEvent("x", "1");

  auto lines = sdk.Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], Json::parse(R"({"provider":"attribution","kind":"instance","key":"","value":null,
                                       "parameters":{"hasApiKey":true}})"));
  EXPECT_EQ(lines[1]["kind"], "opt in");
  EXPECT_EQ(lines[1]["value"], Json::parse(R"(["ip_address","advertising_id"])"));
  EXPECT_EQ(lines[2], Json::parse(R"({"provider":"attribution","kind":"connect","key":"","value":null,
                                       "parameters":{"hasApiKey":true}})"));
  EXPECT_EQ(lines[3], Json::parse(R"({"provider":"attribution","kind":"attribution event","key":"level_up",
                                       "value":null,"parameters":{}})"));
  EXPECT_EQ(lines[4]["value"], "1");
}

TEST(AttributionSdkTest, ConnectingWithoutAKeyWarns) {
  platform::Log::SetConsole(false);
  platform::LogCapture logs;
  platform::RecordingAttributionSdk sdk;
  sdk.Connect();
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "connect without an API key"));
  EXPECT_EQ(sdk.Lines()[0]["parameters"]["hasApiKey"], false);
}

TEST(AnalyticsSdkTest, OnADesktopBothSdksAppendToAnalyticsJsonlAndTheKeyIsNeverWritten) {
  platform::Log::SetConsole(false);
  support::TempDir dir;
  const std::string key = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  platform::LogCapture logs;
  {
    auto services = platform::DeviceServices::Desktop(dir.path());
    services.analytics->Initialize();
    services.attribution->Instance(key).Connect();
    services.analytics->AddDesignEvent("SHOW_PAGE", 1.0f);
  }
  {
    // A second run appends to the same file.
    auto services = platform::DeviceServices::Desktop(dir.path());
    services.analytics->AddDesignEvent("after restart");
  }

  auto lines = ReadLines(dir.File("analytics.jsonl"));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0]["kind"], "initialize");
  EXPECT_EQ(lines[1]["provider"], "attribution");
  EXPECT_EQ(lines[2]["kind"], "connect");
  EXPECT_EQ(lines[3]["key"], "SHOW_PAGE");
  EXPECT_EQ(lines[4]["key"], "after restart");

  std::ifstream in(dir.File("analytics.jsonl"));
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all.find(key), std::string::npos);
  for (const auto& line : logs.Lines()) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
}

TEST(AnalyticsSdkTest, TextsThatAreNotUtf8StillMakeAReadableLine) {
  support::TempDir dir;
  {
    auto services = platform::DeviceServices::Desktop(dir.path());
    services.analytics->AddDesignEvent(
        std::string("bad\xff"
                    "byte"));
  }
  auto lines = ReadLines(dir.File("analytics.jsonl"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["key"],
            "bad\xEF\xBF\xBD"
            "byte");
}

}  // namespace
