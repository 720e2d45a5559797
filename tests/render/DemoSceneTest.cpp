// The demonstration scene drawn for real by the software renderer, on the manual clock:
// the same frames come out of every run, each part shows where it is placed, its video
// button shows the publisher's answer, and the desktop's simulated ad covers it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>

#include "channel/PublisherMessagePump.h"
#include "content/Content.h"
#include "content/demo/DemoScene.h"
#include "data/Constant.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/host/AdOverlay.h"
#include "platform/host/DesktopPublisherHost.h"
#include "platform/host/PublisherOverlay.h"
#include "platform/input/InputSystem.h"
#include "platform/io/AssetPaths.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/setup/DeviceServices.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"
#include "tests/render/GameScreen.h"

using platform::Color32;
using platform::GameObject;
using platform::PixelBuffer;

namespace {

constexpr int kFrames = 90;

struct ScreenBox {
  glm::vec2 min;
  glm::vec2 max;
  glm::vec2 centre() const { return (min + max) * 0.5f; }
  glm::vec2 size() const { return max - min; }
};

// Where a UI rectangle of an overlay canvas lies on the screen (pixels, y up).
ScreenBox BoxOf(const std::string& path) {
  GameObject* object = GameObject::Find(path);
  if (!object) return {};
  auto corners = static_cast<platform::RectTransform&>(object->transform()).GetWorldCorners();
  return {{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
}

template <class T>
T& Get(const std::string& path) {
  GameObject* object = GameObject::Find(path);
  if (!object || !object->GetComponent<T>()) throw std::runtime_error("nothing at " + path);
  return *object->GetComponent<T>();
}

bool Near(Color32 a, Color32 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// One run of the demonstration scene, drawn off screen as the headless program draws it.
// With a desktop host the simulated ads are installed over it; otherwise the scripted
// host answers every ad as `ads` says.
class DemoRun : public picturetest::GameScreen {
 public:
  explicit DemoRun(platform::AdsMode ads = platform::AdsMode::Ready, bool desktopHost = false)
      : GameScreen(Devices(ads, desktopHost), {}) {
    platform::Engine& engine = m_world->engine();
    if (desktopHost) {
      platform::PublisherOverlay::Install(engine, static_cast<platform::DesktopPublisherHost&>(*m_devices.publisher));
    }
    engine.LoadSceneNow(engine.scenes().IndexOf(content::DemoScene::kName));
  }

  void Step(int frames = 1) { m_world->Step(frames); }
  // Seconds in quarter-second frames (the frames themselves are not looked at).
  void StepSeconds(double seconds) { m_world->StepSeconds(seconds, 0.25); }
  // A finger down on the middle of a UI rectangle in one frame, up in the next.
  void Press(const std::string& path) {
    glm::vec2 at = BoxOf(path).centre();
    platform::Engine::Find<platform::InputSystem>()->InjectPointerDown(0, at);
    Step();
    platform::Engine::Find<platform::InputSystem>()->InjectPointerUp(0, at);
    Step();
  }

 private:
  static platform::DeviceServices Devices(platform::AdsMode ads, bool desktopHost) {
    platform::DeviceServices devices = platform::DeviceServices::Scripted({}, ads);
    if (desktopHost) {
      platform::PublisherSettings settings;
      settings.rewardedAds = {Constant::winPopup_xCoin};
      devices.publisher =
          std::make_unique<platform::DesktopPublisherHost>(std::shared_ptr<platform::JsonLineSink>{}, settings);
    }
    return devices;
  }
};

PixelBuffer DrawFrames(int frames) {
  DemoRun run;
  run.Step(frames);
  return run.shot();
}

size_t DifferentBytes(const PixelBuffer& a, const PixelBuffer& b) {
  if (a.bytes().size() != b.bytes().size()) return std::max(a.bytes().size(), b.bytes().size());
  size_t count = 0;
  for (size_t i = 0; i < a.bytes().size(); ++i) count += a.bytes()[i] != b.bytes()[i];
  return count;
}

TEST(DemoScene, EveryRunDrawsTheSameFrames) {
  PixelBuffer first = DrawFrames(kFrames);
  PixelBuffer second = DrawFrames(kFrames);
  ASSERT_EQ(first.width(), 540);
  ASSERT_EQ(first.height(), 960);
  EXPECT_EQ(DifferentBytes(first, second), 0u);
  // And the scene does move: an earlier frame is another picture.
  EXPECT_GT(DifferentBytes(first, DrawFrames(kFrames / 2)), 1000u);
}

TEST(DemoScene, EachPartShowsWhereItIsPlaced) {
  DemoRun run;
  run.Step(kFrames);
  const PixelBuffer& shot = run.shot();
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < shot.bytes().size(); i += 4) {
    colours.insert(shot.bytes()[i] | shot.bytes()[i + 1] << 8 | shot.bytes()[i + 2] << 16);
  }
  EXPECT_GT(colours.size(), 100u);

  // The radial fill: the middle of the swept part has the fill's colour, the middle of the
  // rest shows the track behind it.
  auto& fill = Get<platform::Image>("Canvas/RadialTrack/RadialFill");
  ASSERT_GT(fill.fillAmount(), 0.05f);
  ASSERT_LT(fill.fillAmount(), 0.95f);
  ScreenBox disc = BoxOf("Canvas/RadialTrack");
  auto fromTop = [&](float turns) {
    const float radians = turns * 2.0f * std::numbers::pi_v<float>;
    return disc.centre() + 0.3f * disc.size().x * glm::vec2(std::sin(radians), std::cos(radians));
  };
  EXPECT_TRUE(Near(run.At(fromTop(fill.fillAmount() / 2.0f)), Color32::From(fill.color)));
  EXPECT_TRUE(Near(run.At(fromTop((fill.fillAmount() + 1.0f) / 2.0f)),
                   Color32::From(Get<platform::Image>("Canvas/RadialTrack").color)));

  // The title in its colour.
  ScreenBox title = BoxOf("Canvas/Title");
  Color32 ink = Color32::From(Get<platform::Text>("Canvas/Title").color);
  bool inked = false;
  for (int y = static_cast<int>(title.min.y); y < title.max.y && !inked; ++y) {
    for (int x = static_cast<int>(title.min.x); x < title.max.x && !inked; ++x) inked = Near(run.At({x, y}), ink);
  }
  EXPECT_TRUE(inked);

  // The render texture: the second camera's clear colour round the edge of its view.
  ScreenBox view = BoxOf("Canvas/StageView");
  Color32 stage = Color32::From(Get<platform::Camera>("Stage Camera").backgroundColor);
  EXPECT_TRUE(Near(run.At(view.min + glm::vec2(4.0f)), stage, 6));
  EXPECT_TRUE(Near(run.At(view.max - glm::vec2(4.0f)), stage, 6));

  // The culprit's picture over the night, and the newest sparks where the emitter is now.
  platform::Camera* camera = platform::Camera::main();
  ASSERT_NE(camera, nullptr);
  Color32 night = Color32::From(camera->backgroundColor);
  glm::vec3 culprit = camera->WorldToScreenPoint(GameObject::Find("Culprit")->transform().position());
  EXPECT_FALSE(Near(run.At({culprit.x, culprit.y}), night, 20));
  glm::vec3 emitter = camera->WorldToScreenPoint(GameObject::Find("Trail")->transform().position());
  bool spark = false;
  for (int dy = -6; dy <= 6 && !spark; ++dy) {
    for (int dx = -6; dx <= 6 && !spark; ++dx) {
      Color32 c = run.At({emitter.x + dx, emitter.y + dy});
      spark = c.r > 150 && c.g > 110 && c.b < 140;
    }
  }
  EXPECT_TRUE(spark);
}

TEST(DemoScene, TheVideoButtonShowsThePublishersAnswer) {
  struct Case {
    platform::AdsMode ads;
    const char* shown;
  };
  for (const Case& c : {Case{platform::AdsMode::Ready, content::DemoScene::kRewarded},
                        Case{platform::AdsMode::Fail, content::DemoScene::kClosed}}) {
    SCOPED_TRACE(c.shown);
    DemoRun run(c.ads);
    run.Step();
    run.Press("Canvas/WatchVideoButton");
    run.Step();
    EXPECT_EQ(Get<platform::Text>("Canvas/VideoResult").text, c.shown);
  }
}

TEST(DemoScene, TheSimulatedVideoCoversTheSceneUntilClaimed) {
  DemoRun run(platform::AdsMode::Ready, true);
  run.Step();
  run.Press("Canvas/WatchVideoButton");
  run.Step();
  Color32 card = Color32::From(Get<platform::Image>("PublisherOverlay/AdOverlay/Card").color);
  glm::vec2 middle(270.0f, 480.0f);
  ASSERT_TRUE(Get<platform::AdOverlay>("PublisherOverlay/AdOverlay").showing());
  EXPECT_TRUE(Near(run.At(middle + glm::vec2(0.0f, 60.0f)), card));

  platform::Time::SetTimeScale(0.0f);
  run.StepSeconds(platform::AdOverlay::kCountdownSeconds + 0.1);
  run.Press("PublisherOverlay/AdOverlay/Card/ClaimButton");
  run.Step();
  EXPECT_EQ(Get<platform::Text>("Canvas/VideoResult").text, content::DemoScene::kRewarded);
  EXPECT_FALSE(Near(run.At(middle + glm::vec2(0.0f, 60.0f)), card));
}

}  // namespace
