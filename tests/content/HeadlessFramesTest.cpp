// A headless run with no picture asked for draws on the null device: every frame of the
// game's scenes clears and draws there, and not one pixel is written.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Content.h"
#include "content/demo/DemoScene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/NullTextRasterizer.h"
#include "platform/setup/DeviceServices.h"
#include "platform/setup/EngineSetup.h"
#include "support/TestWorld.h"

namespace {

struct SceneCase {
  std::string first;  // the scene the run starts in
  std::string shown;  // the scene its last frames show
};

TEST(HeadlessFramesTest, FramesOfTheGamesScenesWriteNoPixel) {
  for (const SceneCase& c :
       {SceneCase{"InitScene", "MainScene"}, SceneCase{content::DemoScene::kName, content::DemoScene::kName}}) {
    SCOPED_TRACE(c.first);
    // The devices outlive the engine, as the program's do.
    platform::NullRenderDevice device;
    platform::NullTextRasterizer text;
    platform::DeviceServices devices = platform::DeviceServices::Scripted();
    platform::Engine::Provide<platform::DeviceServices>(&devices);
    {
      support::TestWorld world(support::TestWorldOptions{.registerContent = content::RegisterAll});
      platform::EngineSetup::InstallStandardSystems(world.engine(), {nullptr, &device, &text, nullptr, nullptr});
      world.engine().LoadSceneNow(world.engine().scenes().IndexOf(c.first));
      world.Step(120);
      EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), c.shown);
    }
    platform::Engine::Provide<platform::DeviceServices>(nullptr);
    EXPECT_GE(device.counters().clears, 120);
    EXPECT_GT(device.counters().drawCalls, 0);
    EXPECT_EQ(device.counters().pixelsWritten, 0);
  }
}

}  // namespace
