// The gem popup of the police station's income: the collect button comes three seconds after
// the video button unless the video was chosen first; collecting pays the amount, the video
// twice the amount; either choice counts down, then the popup closes itself once.
#include <gtest/gtest.h>

#include <string>

#include "meta/GemPopUp.h"
#include "platform/host/ScriptedPublisherHost.h"
#include "tests/meta/HubFixture.h"

namespace hubtest {
namespace {

using Tarvel::Scene::MainScene::UI::GemPopUp;

// The amounts are read from the scene's own text objects by path, so the tests see the figures the
// player sees.
const char* const kVideoButton = "Canvas/Popups/GemPopUp/Card/RVGemButton";
const char* const kVideoAmount = "Canvas/Popups/GemPopUp/Card/RVGemButton/Amount/Text";
const char* const kCollectButton = "Canvas/Popups/GemPopUp/Card/NormalGemButton";
const char* const kCollectAmount = "Canvas/Popups/GemPopUp/Card/NormalGemButton/Amount/Text";
const char* const kCentreAmount = "Canvas/Popups/GemPopUp/Card/Reward/Text";

class GemPopUpTest : public HubFixture {
 protected:
  // Opens the popup and hands it the amount, then counts its closings in `closes`. The one frame
  // at the end lets the opening take effect before the caller looks.
  GemPopUp& Open(int32_t gems) {
    GemPopUp* popup = ui().OpenPopup<GemPopUp>();
    popup->Init(gems);
    popup->onClosed.Add([this] { ++closes; });
    world().Step(1, kFrame);
    return *popup;
  }
  // gtest builds a new fixture for each test, so the count starts from zero every time.
  int closes = 0;
};

TEST_F(GemPopUpTest, TheCollectButtonComesThreeSecondsAfterOpening) {
  OpenMainScene();
  GemPopUp& popup = Open(5);
  EXPECT_TRUE(Shown(kVideoButton));
  EXPECT_FALSE(Shown(kCollectButton));
  EXPECT_EQ(TextAt(kCentreAmount), "5");
  EXPECT_EQ(popup.m_normalGemTxt->text, "5");
  // The checks at 2.9 and 3.1 seconds close in on the three second mark from both sides.
  Frames(2.9);
  EXPECT_FALSE(Shown(kCollectButton));
  Frames(0.2);
  EXPECT_TRUE(Shown(kCollectButton));
}

TEST_F(GemPopUpTest, TheVideoRewardCountsUpToTwiceTheAmountInThreeQuarters) {
  OpenMainScene();
  Open(5);
  Frames(0.3);
  // At 0.3 of 0.75 seconds the count is under way. A range is checked instead of a figure, so the
  // test does not depend on the curve of the count.
  const int midway = std::stoi(TextAt(kVideoAmount));
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 10);
  Frames(0.5);
  EXPECT_EQ(TextAt(kVideoAmount), "10");
}

TEST_F(GemPopUpTest, CollectingPaysTheAmountCountsDownAndClosesOnce) {
  OpenMainScene();
  Open(5);
  // Waits past the three seconds, since before that there is no collect button to press.
  Frames(3.1);
  Tap(kCollectButton);
  // The payment is booked with the tap, before the amount has counted down.
  EXPECT_EQ(datas().hardCurrencies(), 5u);
  EXPECT_EQ(datas().dailySessionHardCurrencyGained(), 5u);
  Frames(0.8);
  EXPECT_EQ(TextAt(kCollectAmount), "0");
  Frames(2.0);
  EXPECT_FALSE(Shown("Canvas/Popups/GemPopUp"));
  EXPECT_EQ(closes, 1);
  // Checked again after the closing, to show that neither the countdown nor the close pays a
  // second time.
  EXPECT_EQ(datas().hardCurrencies(), 5u);
}

TEST_F(GemPopUpTest, AWatchedVideoPaysTwiceTheAmount) {
  OpenMainScene();
  Open(5);
  Frames(1.0);
  Tap(kVideoButton);
  Frames(0.2);
  // Twice the five gems, paid once the video has ended.
  EXPECT_EQ(datas().hardCurrencies(), 10u);
  EXPECT_EQ(CallsOf("openAd").back(), "extra_vora");
  // Brings the total to over five seconds, well past the moment the collect button would have
  // come.
  Frames(4.0);
  EXPECT_FALSE(Shown(kCollectButton)) << "a video chosen keeps the collect button back";
  EXPECT_FALSE(Shown("Canvas/Popups/GemPopUp"));
  EXPECT_EQ(closes, 1);
}

TEST_F(GemPopUpTest, AVideoChosenEarlyKeepsTheCollectButtonBackUnlessItFails) {
  struct Case {
    const char* what;
    platform::AdsMode ads;
    bool collectShown;
  };
  for (const Case& c :
       {Case{"watched", platform::AdsMode::Ready, false}, Case{"failed", platform::AdsMode::Fail, true}}) {
    SCOPED_TRACE(c.what);
    OpenMainScene();
    Open(5);
    // Holding the result keeps the video running while the clock goes to four seconds, past the
    // time of the collect button.
    host().HoldAdResults(true);
    Frames(1.0);
    Tap(kVideoButton);
    Frames(3.0);
    EXPECT_FALSE(Shown(kCollectButton)) << "held back while the video plays";
    // The mode is set before the release, so the held video ends the way this case asks.
    host().SetAds(c.ads);
    host().ReleaseHeldAds();
    Frames(0.2);
    EXPECT_EQ(Shown(kCollectButton), c.collectShown);
    // A failed video pays nothing and brings the collect button back; a watched one pays 2 x 5 =
    // 10.
    EXPECT_EQ(datas().hardCurrencies(), c.collectShown ? 0u : 10u);
    // Ends this pass's scene, so the next case starts from a new one.
    TearDown();
  }
}

}  // namespace
}  // namespace hubtest
