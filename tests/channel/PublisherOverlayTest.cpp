// The desktop publisher's ads and dialog as the player meets them: shown over the game,
// pressed through the input system, answered to the game's own ad callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "channel/ADManager.h"
#include "channel/ChannelClasses.h"
#include "channel/PublisherMessagePump.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/host/AdOverlay.h"
#include "platform/host/AdPlaceholder.h"
#include "platform/host/DesktopPublisherHost.h"
#include "platform/host/ExitDialog.h"
#include "platform/host/PublisherOverlay.h"
#include "platform/input/InputSystem.h"
#include "platform/setup/DeviceServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWidgets.h"
#include "support/TestWorld.h"

using platform::AdKind;
using platform::Button;
using platform::PublisherOverlay;

namespace {

constexpr const char* kRewarded = "double_vora";
constexpr const char* kInterstitial = "level_win";

// The corners of a UI rectangle on the screen (an overlay canvas: world units are pixels).
struct ScreenBox {
  glm::vec2 min;
  glm::vec2 max;
  glm::vec2 centre() const { return (min + max) * 0.5f; }
};

ScreenBox BoxOf(const platform::Transform& transform) {
  auto corners = static_cast<const platform::RectTransform&>(transform).GetWorldCorners();
  return {{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
}

class PublisherOverlayTest : public testing::Test {
 protected:
  PublisherOverlayTest() : devices(platform::DeviceServices::Scripted()) {
    platform::PublisherSettings settings;
    settings.rewardedAds = {kRewarded};
    devices.publisher =
        std::make_unique<platform::DesktopPublisherHost>(std::shared_ptr<platform::JsonLineSink>{}, settings);
    platform::Engine::Provide<platform::DeviceServices>(&devices);
    Qx::ChannelClasses::Register();
    world.engine().AddSystem(std::make_shared<Qx::PublisherMessagePump>());
    input = &world.engine().AddSystem(std::make_shared<platform::InputSystem>());
    overlay = &PublisherOverlay::Install(world.engine(), host());
    world.Step();
  }
  ~PublisherOverlayTest() override { platform::Engine::Provide<platform::DeviceServices>(nullptr); }

  platform::DesktopPublisherHost& host() { return static_cast<platform::DesktopPublisherHost&>(*devices.publisher); }
  platform::AdOverlay& ad() { return overlay->ad(); }

  // The game asks for an ad the way its screens do; the answer lands in `answer`.
  void OpenAd(const std::string& adName) {
    Qx::ADManager::Instance()->OpenAd(adName, [this](bool watched) { answer = watched; });
    world.Step();
  }

  // A finger goes down on the middle of the button in one frame and lifts in the next; the
  // frame after that delivers the host's answer.
  void Press(const Button* button) {
    ASSERT_NE(button, nullptr);
    glm::vec2 at = BoxOf(button->transform()).centre();
    input->InjectPointerDown(0, at);
    world.Step();
    input->InjectPointerUp(0, at);
    world.Step();
    world.Step();
  }

  // Plays out the countdown while the game's clock is stopped, as it is during a video.
  void WaitOutTheCountdown() {
    platform::Time::SetTimeScale(0.0f);
    world.StepSeconds(platform::AdOverlay::kCountdownSeconds + 0.1);
  }

  platform::DeviceServices devices;
  support::TestWorld world;
  platform::InputSystem* input = nullptr;
  PublisherOverlay* overlay = nullptr;
  std::optional<bool> answer;
};

TEST_F(PublisherOverlayTest, TheCountdownRunsOnRealTimeAndKeepsTheButtonsShut) {
  OpenAd(kRewarded);
  ASSERT_TRUE(ad().showing());
  EXPECT_EQ(ad().current()->kind, AdKind::RewardedVideo);
  platform::Time::SetTimeScale(0.0f);
  world.StepSeconds(4.5);
  EXPECT_GT(ad().secondsLeft(), 0.0);
  Press(ad().claimButton());
  EXPECT_FALSE(answer.has_value());
  EXPECT_TRUE(ad().showing());

  world.StepSeconds(0.6);
  EXPECT_EQ(ad().secondsLeft(), 0.0);
  Press(ad().claimButton());
  EXPECT_EQ(answer, std::optional<bool>(true));
  EXPECT_FALSE(ad().showing());
}

TEST_F(PublisherOverlayTest, ARewardedVideoAnswersByTheButtonPressed) {
  struct Case {
    const char* button;
    bool watched;
  };
  for (const Case& c : {Case{"ClaimButton", true}, Case{"CloseButton", false}}) {
    SCOPED_TRACE(c.button);
    answer.reset();
    OpenAd(kRewarded);
    WaitOutTheCountdown();
    Press(std::string(c.button) == "ClaimButton" ? ad().claimButton() : ad().closeButton());
    EXPECT_EQ(answer, std::optional<bool>(c.watched));
    EXPECT_FALSE(ad().showing());
  }
}

TEST_F(PublisherOverlayTest, AnInterstitialOffersOnlyCloseAndCountsAsSeen) {
  OpenAd(kInterstitial);
  ASSERT_TRUE(ad().showing());
  EXPECT_EQ(ad().current()->kind, AdKind::Interstitial);
  EXPECT_FALSE(ad().claimButton()->gameObject().activeInHierarchy());
  WaitOutTheCountdown();
  Press(ad().closeButton());
  EXPECT_EQ(answer, std::optional<bool>(true));
}

TEST_F(PublisherOverlayTest, PressesMeantForTheGameStopAtTheAd) {
  // The game's own screen, with its own event system, under the overlay.
  platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
  auto& root = platform::GameObject::CreateWith<platform::RectTransform>("GameCanvas");
  root.AddComponent<platform::CanvasScaler>();
  root.AddComponent<platform::Canvas>();
  root.AddComponent<platform::GraphicRaycaster>();
  Button& gameButton = platform::UiWidgets::PushButton("Play", root.transform(), {0.5f, 1.0f}, {0.0f, -200.0f},
                                                       {400.0f, 150.0f}, "Play", platform::Color::Blue());
  int clicks = 0;
  gameButton.onClick.Add([&clicks] { ++clicks; });
  world.Step();

  OpenAd(kRewarded);
  Press(&gameButton);
  EXPECT_EQ(clicks, 0);
  WaitOutTheCountdown();
  Press(ad().claimButton());
  EXPECT_EQ(answer, std::optional<bool>(true));
  Press(&gameButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PublisherOverlayTest, AnAdAskedForMeanwhileWaitsItsTurn) {
  std::optional<bool> second;
  Qx::ADManager::Instance()->OpenAd(kRewarded, [this](bool watched) { answer = watched; });
  Qx::ADManager::Instance()->OpenAd(kInterstitial, [&second](bool watched) { second = watched; });
  world.Step();
  EXPECT_EQ(ad().current()->adName, kRewarded);
  EXPECT_EQ(ad().waitingCount(), 1u);

  WaitOutTheCountdown();
  Press(ad().closeButton());
  EXPECT_EQ(answer, std::optional<bool>(false));
  ASSERT_TRUE(ad().showing());
  EXPECT_EQ(ad().current()->adName, kInterstitial);
  EXPECT_GT(ad().secondsLeft(), 0.0) << "the second ad counts down afresh";
  WaitOutTheCountdown();
  Press(ad().closeButton());
  EXPECT_EQ(second, std::optional<bool>(true));
  EXPECT_FALSE(ad().showing());
}

TEST_F(PublisherOverlayTest, TheBannerAndTheNativeBlockFollowTheHost) {
  host().CallActivity("openAd", {std::string("banner")});
  world.Step();
  ASSERT_TRUE(overlay->banner().shown());
  ScreenBox banner = BoxOf(overlay->banner().transform());
  EXPECT_FLOAT_EQ(banner.min.y, 0.0f);
  EXPECT_FLOAT_EQ(banner.min.x, 0.0f);
  EXPECT_FLOAT_EQ(banner.max.x, 540.0f);
  EXPECT_FLOAT_EQ(banner.max.y, PublisherOverlay::kBannerHeight * 0.5f) << "the 1080-wide design at half size";

  host().CallActivity("openYsAd", {std::string("native"), 200, 100, 40, 300});
  world.Step();
  ASSERT_TRUE(overlay->nativeBlock().shown());
  ScreenBox block = BoxOf(overlay->nativeBlock().transform());
  EXPECT_NEAR(block.min.x, 40.0f, 1e-3f);
  EXPECT_NEAR(block.min.y, 300.0f, 1e-3f);
  EXPECT_NEAR(block.max.x, 240.0f, 1e-3f);
  EXPECT_NEAR(block.max.y, 400.0f, 1e-3f);

  host().CallActivity("closeAd", {std::string("banner")});
  host().CallActivity("closeAd", {std::string("native")});
  world.Step();
  EXPECT_FALSE(overlay->banner().shown());
  EXPECT_FALSE(overlay->nativeBlock().shown());
}

TEST_F(PublisherOverlayTest, TheExitDialogStaysOrQuits) {
  host().CallActivity("openExitGame");
  world.Step();
  ASSERT_TRUE(overlay->exitDialog().shown());
  Press(overlay->exitDialog().stayButton());
  EXPECT_FALSE(overlay->exitDialog().shown());
  EXPECT_FALSE(world.engine().quitRequested());

  host().CallActivity("openExitGame");
  world.Step();
  Press(overlay->exitDialog().quitButton());
  EXPECT_FALSE(overlay->exitDialog().shown());
  EXPECT_TRUE(world.engine().quitRequested());
}

TEST_F(PublisherOverlayTest, AnAdOnTheScreenOutlivesASceneLoad) {
  platform::SceneManager::RegisterScene("Elsewhere", [] { platform::GameObject::Create("Nothing"); });
  OpenAd(kRewarded);
  platform::SceneManager::LoadScene("Elsewhere");
  world.Step(2);
  ASSERT_TRUE(ad().showing());
  WaitOutTheCountdown();
  Press(ad().claimButton());
  EXPECT_EQ(answer, std::optional<bool>(true));
}

TEST(PublisherOverlayInstall, OnlyTheDesktopsHostGetsAnOverlay) {
  support::TestWorld world;
  platform::ScriptedPublisherHost scripted;
  EXPECT_EQ(PublisherOverlay::InstallFor(world.engine(), &scripted), nullptr);
  EXPECT_EQ(platform::GameObject::Find("PublisherOverlay"), nullptr);
  platform::DesktopPublisherHost desktop(std::shared_ptr<platform::JsonLineSink>{}, {});
  EXPECT_NE(PublisherOverlay::InstallFor(world.engine(), &desktop), nullptr);
  EXPECT_NE(platform::GameObject::Find("PublisherOverlay"), nullptr);
}

}  // namespace
