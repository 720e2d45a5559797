// On a desktop the two SDK endpoints write what would reach the services to analytics.jsonl
// in the private folder: the first event of a fresh install shows the whole start-up.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/setup/DeviceServices.h"
#include "services/GameEvents.h"
#include "support/TestWorld.h"

using platform::Json;

namespace {

std::vector<Json> ReadJournal(const std::string& folder) {
  std::vector<Json> lines;
  std::ifstream file(folder + "/analytics.jsonl");
  for (std::string line; std::getline(file, line);) lines.push_back(Json::parse(line));
  return lines;
}

// "kind key=value" of each line, the shape a developer reads the journal in.
std::vector<std::string> Summary(const std::vector<Json>& lines) {
  std::vector<std::string> out;
  for (const Json& line : lines) {
    std::string entry = line["provider"].get<std::string>() + " " + line["kind"].get<std::string>();
    if (!line["key"].get<std::string>().empty()) entry += " " + line["key"].get<std::string>();
    if (line["kind"] == "design") entry += "=" + line["value"].dump();
    out.push_back(entry);
  }
  return out;
}

// One launch of the game with the desktop's device services, up to its first menu.
std::vector<Json> LaunchAndOpenTheMainPanel(support::TestWorld& world) {
  platform::DeviceServices devices = platform::DeviceServices::Desktop(world.dataDir());
  platform::Engine::Provide<platform::DeviceServices>(&devices);
  GameEvents::OpenMenu("panel_MainPanel");
  world.Step(2);
  platform::Engine::Provide<platform::DeviceServices>(nullptr);
  return ReadJournal(world.dataDir());
}

}  // namespace

TEST(AnalyticsJournalTest, TheFirstEventOfAFreshInstallStartsBothServicesAndReportsTheSession) {
  support::TestWorld world;
  const std::vector<Json> lines = LaunchAndOpenTheMainPanel(world);
  EXPECT_EQ(Summary(lines), (std::vector<std::string>{
                                "analytics initialize",
                                "attribution instance",
                                "attribution opt in",
                                "attribution connect",
                                "analytics design reachability=1",
                                "analytics design session count=1",
                                "analytics design open menu=1",
                            }));
  // The menu's name goes with its event, the value does not go twice.
  EXPECT_EQ(lines.back()["parameters"], Json({{"name", "panel_MainPanel"}}));

  world.Restart();
  const std::vector<Json> again = LaunchAndOpenTheMainPanel(world);
  ASSERT_EQ(again.size(), 2 * lines.size());
  // No case was played, so nothing was stored: the second launch also reports one session.
  EXPECT_EQ(Summary(std::vector<Json>(again.begin() + static_cast<long>(lines.size()), again.end())), Summary(lines));
}
