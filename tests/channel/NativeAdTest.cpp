// The native ad block is placed over a UI rectangle, in screen pixels.
#include <gtest/gtest.h>

#include <string>

#include "channel/ADManager.h"
#include "channel/ChannelClasses.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/host/ScriptedPublisherHost.h"
#include "platform/setup/DeviceServices.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace {

class NativeAdTest : public ::testing::Test {
 protected:
  NativeAdTest() : devices(platform::DeviceServices::Scripted()) {
    platform::Engine::Provide<platform::DeviceServices>(&devices);
    Qx::ChannelClasses::Register();
    platform::Screen::SetSize(540, 960);
  }
  ~NativeAdTest() override { platform::Engine::Provide<platform::DeviceServices>(nullptr); }

  // A screen-space canvas scaled from the 1080 x 1920 design.
  static platform::Canvas& MakeCanvas() {
    auto& go = platform::GameObject::CreateWith<platform::RectTransform>("Canvas");
    go.AddComponent<platform::CanvasScaler>().matchWidthOrHeight = 0.0f;
    auto& canvas = go.AddComponent<platform::Canvas>();
    canvas.UpdateCanvas();
    return canvas;
  }

  static platform::RectTransform& MakeRect(const std::string& name, platform::Transform& parent, glm::vec2 position,
                                           glm::vec2 size) {
    auto& go = platform::GameObject::CreateWith<platform::RectTransform>(name, &parent);
    auto& rect = static_cast<platform::RectTransform&>(go.transform());
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
  }

  platform::DeviceServices devices;
  support::TestWorld world;
};

TEST_F(NativeAdTest, TheBlockIsMeasuredInTheRootCanvasAndScaledToTheScreen) {
  platform::Canvas& canvas = MakeCanvas();
  // A panel off the centre, and the block inside it: what counts is where the block is on
  // the root canvas (1080 x 1920 design units on a 540 x 960 screen).
  platform::RectTransform& panel = MakeRect("Panel", canvas.transform(), {100, -200}, {1000, 1000});
  platform::RectTransform& block = MakeRect("Block", panel, {-100, 0}, {900, 400});
  world.Step();

  const Qx::NativeAdRect measured = Qx::NativeAdRect::Measure(block);
  EXPECT_FLOAT_EQ(measured.x, 90);
  EXPECT_FLOAT_EQ(measured.y, 560);
  EXPECT_FLOAT_EQ(measured.width, 900);
  EXPECT_FLOAT_EQ(measured.height, 400);

  Qx::ADManager::Instance()->OpenNativeAd(block, "native");
  auto& host = static_cast<platform::ScriptedPublisherHost&>(*devices.publisher);
  EXPECT_EQ(host.Calls().back().method, "openYsAd");
  EXPECT_EQ(host.Calls().back().args, (platform::HostArgs{std::string("native"), 450, 200, 45, 280}));
}

}  // namespace
