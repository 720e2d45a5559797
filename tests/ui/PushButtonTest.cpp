// The push button: its click with sound and haptic, its state, the ad button, holding,
// the bounce and shine loops and the fades.
#include "ui/PushButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PushButtonFixture.h"
#include "app/ApplicationManager.h"
#include "data/Constant.h"
#include "data/GameDatas.h"
#include "platform/host/ScriptedPublisherHost.h"
#include "platform/ui/CanvasGroup.h"

namespace panelstest {
namespace {

using platform::HapticImpact;
using Impacts = std::vector<HapticImpact>;

TEST_F(PushButtonFixture, ATapClicksWithTheClickSoundThenTheSubscribersThenTheHaptic) {
  PushButton& button = MakeButton();
  Frame();  // the click source starts
  int clicks = 0;
  bool soundBeforeSubscribers = false;
  bool hapticAfterSubscribers = false;
  button.onClick.Add([&] {
    ++clicks;
    soundBeforeSubscribers = clickSource->isPlaying();
    hapticAfterSubscribers = Haptics().empty();
  });
  TapButton();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(soundBeforeSubscribers);
  EXPECT_TRUE(hapticAfterSubscribers);
  EXPECT_EQ(Haptics(), Impacts{HapticImpact::Medium});
  EXPECT_TRUE(audio->IsPlaying("click"));
}

TEST_F(PushButtonFixture, AfterResetOnClickATapStillSoundsButReachesNoSubscriber) {
  PushButton& button = MakeButton();
  int clicks = 0;
  button.onClick.Add([&clicks] { ++clicks; });
  button.onClick.Add([&clicks] { ++clicks; });
  button.ResetOnClick();
  TapButton();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Haptics(), Impacts{HapticImpact::Medium});
}

TEST_F(PushButtonFixture, InvokeOnClickReachesTheSubscribersOnly) {
  PushButton& button = MakeButton();
  int clicks = 0;
  button.onClick.Add([&clicks] { ++clicks; });
  button.InvokeOnClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Haptics().empty());
  EXPECT_FALSE(audio->IsPlaying("click"));
}

TEST_F(PushButtonFixture, WithVibrationOffAClickPlaysNoHaptic) {
  platform::GameObject::Create("ApplicationManager").AddComponent<ApplicationManager>();
  ASSERT_TRUE(world.StepUntil([] { return ApplicationManager::utcInitialized(); }, 10, 0.0));
  ApplicationManager::datas()->isVibrationActive(false);
  PushButton& button = MakeButton();
  int clicks = 0;
  button.onClick.Add([&clicks] { ++clicks; });
  TapButton();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Haptics().empty());
}

TEST_F(PushButtonFixture, ANonInteractableButtonShowsItsOverlayAndDoesNotClick) {
  platform::Image* overlay = nullptr;
  PushButton& button = MakeButton([&](PushButton& b) {
    overlay = &Part(b, "Disabled");
    b.m_disableImage = overlay;
  });
  EXPECT_FALSE(overlay->gameObject().activeSelf()) << "hidden while it can be pressed";
  int clicks = 0;
  button.onClick.Add([&clicks] { ++clicks; });
  button.isInteractable(false);
  EXPECT_FALSE(button.isInteractable());
  EXPECT_TRUE(overlay->gameObject().activeSelf());
  overlay->raycastTarget = false;  // let the tap reach the button
  TapButton();
  EXPECT_EQ(clicks, 0);
  button.isInteractable(true);
  EXPECT_FALSE(overlay->gameObject().activeSelf());
  TapButton();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PushButtonFixture, StateColoursFadeEvenWhenTheButtonIsFirstShown) {
  PushButton& button = MakeButton([](PushButton& b) {
    b.SetInteractable(false);
    b.gameObject().SetActive(false);
  });
  button.gameObject().SetActive(true);
  platform::Color disabled = button.colors.disabledColor;
  EXPECT_NE(button.targetGraphic->tintColor().a, disabled.a);
  world.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(button.targetGraphic->tintColor().a, disabled.a);
}

TEST_F(PushButtonFixture, SettingTheIconToNoneHidesIt) {
  platform::Image* icon = nullptr;
  PushButton& button = MakeButton([&](PushButton& b) {
    icon = &Part(b, "Icon");
    b.m_icon = icon;
  });
  button.icon(nullptr);
  EXPECT_FALSE(icon->gameObject().activeSelf());
  auto sprite = platform::Sprite::Create(nullptr, platform::Rect(0, 0, 10, 10));
  button.icon(sprite);
  EXPECT_TRUE(icon->gameObject().activeSelf());
  EXPECT_EQ(button.icon(), sprite);
}

// ---- ad buttons ----

class AdButtonTest : public PushButtonFixture {
 protected:
  void SetUp() override {
    PushButton::videoReadyQuery = std::function<bool(const std::string&)>([this](const std::string& key) {
      asked.push_back(key);
      return ready;
    });
    PushButton::videoButtonShownReport =
        std::function<void(const std::string&)>([this](const std::string& key) { shown.push_back(key); });
  }
  PushButton& MakeAdButton() {
    return MakeButton([](PushButton& b) {
      b.m_adButton = true;
      b.m_RVKey = "double_vora";
    });
  }
  static void UseChannel(const std::string& channel) {
    Constant::channelSource = std::function<std::string()>([channel] { return channel; });
  }

  bool ready = false;
  std::vector<std::string> asked;
  std::vector<std::string> shown;
};

TEST_F(AdButtonTest, WithAVideoReadyItIsShownPressableAndReported) {
  ready = true;
  PushButton& button = MakeAdButton();
  EXPECT_TRUE(button.gameObject().activeSelf());
  EXPECT_TRUE(button.isInteractable());
  EXPECT_EQ(shown, std::vector<std::string>{"double_vora"});
  EXPECT_EQ(asked.front(), "double_vora");
}

TEST_F(AdButtonTest, WithNoVideoReadyAskingForItDeactivatesItAndItStaysUnpressable) {
  PushButton& button = MakeAdButton();
  EXPECT_FALSE(button.gameObject().activeSelf());
  button.isInteractable(true);
  EXPECT_FALSE(button.gameObject().activeSelf());
  EXPECT_FALSE(button.isInteractable());
  EXPECT_TRUE(shown.empty());

  ready = true;
  button.OnRewardedVideoAvailabilityChange();
  EXPECT_TRUE(button.gameObject().activeSelf());
  EXPECT_TRUE(button.isInteractable());
}

TEST_F(AdButtonTest, OnTheCommonChannelItIsNeverPressableAndGoesAwayWhenEnabled) {
  UseChannel("common");
  ready = true;
  PushButton& button = MakeAdButton();
  EXPECT_FALSE(button.gameObject().activeSelf());
  button.isInteractable(true);
  EXPECT_FALSE(button.isInteractable());
}

TEST_F(AdButtonTest, AChannelThatHidesVideoButtonsTakesItAwayWhenEnabled) {
  platform::ScriptedPublisherHost host;
  host.SetStaticAnswer("org.orvane.demo.AppActivity", "ForceHideRVBtn", std::string("true"));
  Constant::publisherHost = &host;
  ready = true;
  PushButton& button = MakeAdButton();
  EXPECT_FALSE(button.gameObject().activeSelf());
  Constant::publisherHost = nullptr;
}

TEST_F(AdButtonTest, WithoutTheMainSceneNoVideoIsReady) {
  *PushButton::videoReadyQuery = nullptr;
  PushButton& button = MakeAdButton();
  EXPECT_FALSE(button.gameObject().activeSelf());
}

// ---- holding ----

class HoldTest : public PushButtonFixture {
 protected:
  // Frames of 1/8 s, so the timers add up exactly.
  static constexpr double kFrame = 0.125;
  void SetUp() override {
    button = &MakeButton([](PushButton& b) {
      b.m_repeatOnHold = true;
      b.m_holdDelay = 0.5f;
      b.m_holdFrequency = 0.25f;
    });
    button->onClick.Add([this] { clickFrames.push_back(frame); });
  }
  void Hold(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      world.Step(1, kFrame);
    }
  }
  void Press() {
    Down(OnScreen({0, 0}));
    Hold(1);
  }

  PushButton* button = nullptr;
  int frame = 0;
  std::vector<int> clickFrames;
};

TEST_F(HoldTest, RepeatsStartOnceTheDelayHasPassedAndFollowEachTimeMoreThanTheIntervalAccumulated) {
  Press();  // frame 1: 0.125 s held
  Hold(7);
  // 0.5 s is reached at frame 4; then more than 0.25 s more at frames 7, 10 ...
  EXPECT_EQ(clickFrames, (std::vector<int>{4, 7}));
  Up(OnScreen({0, 0}));
  Hold(1);
  EXPECT_EQ(clickFrames, (std::vector<int>{4, 7, 9})) << "the release over the button is a click of its own";
  Hold(6);
  EXPECT_EQ(clickFrames.size(), 3u) << "releasing stops the repeats";
}

TEST_F(HoldTest, PausingTheAppOrLosingInteractabilityStopsRepeating) {
  Press();
  button->OnApplicationPause(true);
  Hold(8);
  EXPECT_TRUE(clickFrames.empty());
  EXPECT_FALSE(button->isHolding());

  Up(OnScreen({0, 0}));
  Hold(1);
  clickFrames.clear();
  Press();
  button->isInteractable(false);
  Hold(8);
  EXPECT_TRUE(clickFrames.empty());
}

// ---- bounce and shine ----

TEST_F(PushButtonFixture, PressSquashesTheButtonAndTheClickPopsItBackToItsSize) {
  PushButton& button = MakeButton([](PushButton& b) { b.m_bounceOnClick = true; });
  Down(OnScreen({0, 0}));
  world.StepSeconds(0.2);
  EXPECT_NEAR(Scale(button), 0.85f, 1e-4f);
  Up(OnScreen({0, 0}));
  float largest = 0.0f;
  for (int i = 0; i < 20; ++i) {
    Frame();
    largest = std::max(largest, Scale(button));
  }
  EXPECT_GT(largest, 1.0f) << "the click pops it past its size";
  EXPECT_LE(largest, 1.1f + 1e-4f);
  EXPECT_FLOAT_EQ(Scale(button), 1.0f);
}

TEST_F(PushButtonFixture, TheBounceLoopStartsAfterItsDelayAndStopsAtFullSizeWhenTheButtonIsLocked) {
  PushButton& button = MakeButton([](PushButton& b) { b.m_isBouncing = true; });
  world.StepSeconds(0.45, 0.05);
  EXPECT_FLOAT_EQ(Scale(button), 1.0f) << "still waiting for its start delay";
  bool bounced = false;
  for (int i = 0; i < 30; ++i) {
    Frame();
    bounced = bounced || Scale(button) != 1.0f;
  }
  EXPECT_TRUE(bounced);
  button.isInteractable(false);
  EXPECT_FLOAT_EQ(Scale(button), 1.0f);
  world.StepSeconds(3.0, 0.1);
  EXPECT_FLOAT_EQ(Scale(button), 1.0f);

  button.isBouncing(true);  // asked while locked: it stays still
  world.StepSeconds(1.0, 0.1);
  EXPECT_FLOAT_EQ(Scale(button), 1.0f);
}

TEST_F(PushButtonFixture, EachBounceIsAPunchOfATenthOfItsSize) {
  PushButton& button = MakeButton([](PushButton& b) { b.m_isBouncing = true; });
  world.StepSeconds(0.45, 0.05);
  // Fine frames through the rest of the start delay and the whole first bounce (0.4 s); the
  // next one waits for its two-second pause.
  float largest = 1.0f;
  float smallest = 1.0f;
  for (int i = 0; i < 600; ++i) {
    world.Step(1, 0.001);
    largest = std::max(largest, Scale(button));
    smallest = std::min(smallest, Scale(button));
  }
  // A punch of 0.1 with ten swings: its first swing out reaches 0.975 of it, its first swing
  // in 0.925 of it, softened to 0.6 by the elasticity.
  EXPECT_NEAR(largest, 1.0f + 0.1f * 0.975f, 0.002f);
  EXPECT_NEAR(smallest, 1.0f - 0.1f * 0.6f * 0.925f, 0.002f);
  EXPECT_FLOAT_EQ(Scale(button), 1.0f) << "at rest between bounces";
}

TEST_F(PushButtonFixture, TheShineStreakSweepsAcrossAndGoesBackToRestWhenTheButtonIsLocked) {
  platform::Image* streak = nullptr;
  PushButton& button = MakeButton([&](PushButton& b) {
    streak = &Part(b, "Shine", {40, 100});
    b.m_shineImage = streak;
    b.m_isShining = true;
  });
  auto& rect = *streak->rectTransform();
  world.StepSeconds(0.45);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 0.0f) << "still waiting for its start delay";
  world.StepSeconds(2.55, 0.05);  // put at rest left of the button, then one sweep
  EXPECT_NEAR(streak->transform().localPosition().x, 40.0f - 20.0f + 200.0f, 1e-3f);

  button.isInteractable(false);
  EXPECT_EQ(rect.anchoredPosition(), glm::vec2(-20.0f, -50.0f));
  world.StepSeconds(3.0, 0.1);
  EXPECT_EQ(rect.anchoredPosition(), glm::vec2(-20.0f, -50.0f));
}

// ---- fades ----

TEST_F(PushButtonFixture, HideFadesEverythingOutAndStopsRaycastsShowBringsThemBack) {
  platform::Image *overlay = nullptr, *icon = nullptr;
  platform::Text* label = nullptr;
  PushButton& button = MakeButton([&](PushButton& b) {
    overlay = &Part(b, "Disabled");
    icon = &Part(b, "Icon");
    label =
        &MakeRect("Label", b.transform(), {0.5f, 0.5f}, {0, 0}, {200, 100}).gameObject().AddComponent<platform::Text>();
    b.m_disableImage = overlay;
    b.m_icon = icon;
    b.m_text = label;
  });
  button.Hide(0.5f);
  EXPECT_FALSE(button.isInteractable());
  EXPECT_FALSE(button.targetGraphic->raycastTarget) << "at once";
  EXPECT_TRUE(overlay->raycastTarget) << "only when its fade is done";
  world.StepSeconds(0.6, 0.05);
  for (platform::Graphic* g : std::vector<platform::Graphic*>{button.image(), icon, label, overlay}) {
    EXPECT_FLOAT_EQ(g->color.a, 0.0f) << g->gameObject().name;
  }
  EXPECT_FALSE(overlay->raycastTarget);

  button.Show(0.5f);
  EXPECT_TRUE(button.isInteractable());
  EXPECT_TRUE(button.targetGraphic->raycastTarget);
  world.StepSeconds(0.6, 0.05);
  for (platform::Graphic* g : std::vector<platform::Graphic*>{button.image(), icon, label, overlay}) {
    EXPECT_FLOAT_EQ(g->color.a, 1.0f) << g->gameObject().name;
  }
  EXPECT_TRUE(overlay->raycastTarget);
}

TEST_F(PushButtonFixture, FadeMovesTheCanvasGroupOfTheButton) {
  PushButton& button = MakeButton([](PushButton& b) { b.gameObject().AddComponent<platform::CanvasGroup>(); });
  auto* group = button.GetComponent<platform::CanvasGroup>();
  ASSERT_EQ(button.m_canvasGroup.get(), group) << "found at creation";
  button.Fade(0.3f, 0.25f);
  world.StepSeconds(0.3, 0.05);
  EXPECT_FLOAT_EQ(group->alpha, 0.3f);
}

}  // namespace
}  // namespace panelstest
