// The widgets that show the publisher's content in popups: the native ad area, sized from
// the space a popup keeps for it and trading places with the banner, and the more-games
// button of the one channel that has a more-games page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channel/CoreManager.h"
#include "channel/MoreGameBtn.h"
#include "channel/OriginAdsRect.h"
#include "data/Constant.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWidgets.h"
#include "tests/channel/ChannelFixture.h"

namespace {

using platform::RectTransform;
using Strings = std::vector<std::string>;

platform::PublisherSettings OnChannel(const std::string& channel) {
  platform::PublisherSettings settings;
  settings.channel = channel;
  return settings;
}

class ChannelWidgetsTest : public channeltest::ChannelFixture {
 protected:
  explicit ChannelWidgetsTest(const std::string& channel = "desktop")
      : ChannelFixture(OnChannel(channel)), input(world.engine().AddSystem(std::make_shared<platform::InputSystem>())) {
    // The channel checks ask the publisher, as the booted game has them do.
    Constant::channelSource = [] {
      Qx::CoreManager* core = Qx::CoreManager::Instance();
      return core ? core->GetChannel() : std::string();
    };
  }

  // The names the ad calls of `method` were made for.
  Strings CallsOf(const std::string& method) {
    Strings names;
    for (const auto& call : host().Calls()) {
      if (call.method == method) names.push_back(std::get<std::string>(call.args.front()));
    }
    return names;
  }

  platform::InputSystem& input;
};

class OriginAdsRectTest : public ChannelWidgetsTest {
 protected:
  // A popup keeping an area of `size` for the block, the block's rectangle in its middle.
  OriginAdsRect& MakeArea(glm::vec2 size) {
    auto& popup = platform::GameObject::CreateWith<RectTransform>("Popup");
    RectTransform& area = platform::UiWidgets::Rect("NativeAds", popup.transform(), {0.5f, 0.5f}, {0, 0}, size);
    auto& ads = area.gameObject().AddComponent<OriginAdsRect>();
    block = &platform::UiWidgets::Rect("Block", area, {0.5f, 0.5f}, {0, 0}, size);
    ads.realTrans = block;
    return ads;
  }

  RectTransform* block = nullptr;
};

TEST_F(OriginAdsRectTest, TheBlockTakesTheShorterSideAndSitsLower) {
  struct Case {
    glm::vec2 area;
    glm::vec2 size;
    float y;
  };
  for (const Case& c : {Case{{400, 300}, {300, 168}, -37.5f}, Case{{300, 400}, {300, 168}, -37.5f},
                        Case{{200, 200}, {200, 112}, -25.0f}}) {
    SCOPED_TRACE(std::to_string(c.area.x) + " x " + std::to_string(c.area.y));
    OriginAdsRect& ads = MakeArea(c.area);
    ads.Init();
    EXPECT_FLOAT_EQ(block->sizeDelta().x, c.size.x);
    EXPECT_NEAR(block->sizeDelta().y, c.size.y, 1e-3f);
    EXPECT_FLOAT_EQ(block->localPosition().y, c.y);
    EXPECT_FLOAT_EQ(block->localPosition().x, 0.0f);
  }
}

TEST_F(OriginAdsRectTest, ShowingTwiceOpensTheBlockTwiceButLaysItOutOnce) {
  OriginAdsRect& ads = MakeArea({400, 300});
  ads.ShowAds();
  ads.ShowAds();
  EXPECT_EQ(CallsOf("openYsAd"), (Strings{"load_msg", "load_msg"}));
  EXPECT_EQ(CallsOf("closeAd"), (Strings{"banner", "banner"})) << "the banner hidden each time";
  EXPECT_FLOAT_EQ(block->localPosition().y, -37.5f) << "moved down once only";
}

TEST_F(OriginAdsRectTest, TheLayoutRunsWhenItStartsAndAgainOnTheKeyT) {
  MakeArea({400, 300});
  world.Step();
  EXPECT_FLOAT_EQ(block->localPosition().y, -37.5f);
  input.InjectKeyDown(platform::KeyCode::T);
  world.Step();
  EXPECT_FLOAT_EQ(block->localPosition().y, -75.0f) << "each run lowers the block once more";
}

TEST_F(OriginAdsRectTest, DisablingClosesTheBlockAndBringsTheBannerBackEvenIfNeverShown) {
  OriginAdsRect& ads = MakeArea({400, 300});
  world.Step();
  host().ClearCalls();
  ads.gameObject().SetActive(false);
  EXPECT_EQ(CallsOf("closeAd"), Strings{"load_msg"});
  EXPECT_EQ(CallsOf("openAd"), Strings{"banner"});
}

TEST_F(OriginAdsRectTest, WithoutABlockRectangleOnlyTheBannerIsHidden) {
  OriginAdsRect& ads = MakeArea({400, 300});
  ads.realTrans = nullptr;
  ads.ShowAds();
  EXPECT_TRUE(CallsOf("openYsAd").empty());
  EXPECT_EQ(CallsOf("closeAd"), Strings{"banner"});
}

// The more-games button on each channel: shown at start and by Show(true) only on "oppo".
class MoreGameBtnTest : public ChannelWidgetsTest, public ::testing::WithParamInterface<const char*> {
 protected:
  MoreGameBtnTest() : ChannelWidgetsTest(GetParam()) {}

  MoreGameBtn& MakeWidget() {
    auto& canvas = platform::GameObject::CreateWith<RectTransform>("Popup");
    button = &platform::UiWidgets::PushButton("MoreGames", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {300, 120},
                                              "More games", platform::Color::White());
    auto& widget = canvas.AddComponent<MoreGameBtn>();
    widget.moreGameBtn = button;
    return widget;
  }

  bool Visible() const { return button->gameObject().activeSelf(); }
  bool IsOppo() const { return std::string(GetParam()) == "oppo"; }

  platform::Button* button = nullptr;
};

TEST_P(MoreGameBtnTest, OnlyTheOppoChannelShowsIt) {
  MoreGameBtn& widget = MakeWidget();
  world.Step();
  EXPECT_EQ(Visible(), IsOppo()) << "at start";
  widget.Show(true);
  EXPECT_EQ(Visible(), IsOppo());
  widget.Show(false);
  EXPECT_FALSE(Visible());
}

TEST_P(MoreGameBtnTest, APressOpensThePublishersMoreGamesPage) {
  MakeWidget();
  world.Step();
  button->onClick.Invoke();
  EXPECT_EQ(host().CountCalls("openMoreGame"), 1);
}

INSTANTIATE_TEST_SUITE_P(Channels, MoreGameBtnTest, ::testing::Values("oppo", "vivo", "common", "sucai", "desktop"));

}  // namespace
