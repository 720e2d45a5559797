// The rating popup through the real main scene: the rate-us package asks for it, its two
// steps, the stars' entrance, the yes counted, and the package answered by each button and
// by the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/RatingPopup.h"
#include "platform/device/RecordingRateUs.h"
#include "platform/input/KeyCode.h"
#include "tests/meta/HubFixture.h"

namespace hubtest {
namespace {

using platform::RateUsButton;
using Tarvel::Scene::MainScene::UI::RatingPopup;

const std::string kPopup = "Canvas/Popups/RatingPopup";
const std::string kLike = kPopup + "/Card/LikeLayout";
const std::string kRate = kPopup + "/Card/RateLayout";

class RatingPopupTest : public HubFixture {
 protected:
  RatingPopup& popup() { return *ui().GetPopup<RatingPopup>(); }
  platform::RecordingRateUs& rateUs() { return static_cast<platform::RecordingRateUs&>(*devices().rateUs); }
  void AskForTheDialog() {
    rateUs().RequestDialog();
    world().Step(1, kFrame);
  }
};

TEST_F(RatingPopupTest, ThePackageOpensItOnTheLikeStep) {
  OpenMainScene();
  AskForTheDialog();
  ASSERT_EQ(ui().activePopup(), &popup());
  EXPECT_TRUE(Shown(kLike));
  EXPECT_FALSE(Shown(kRate));
  EXPECT_TRUE(popup().m_likeParticles->isPlaying());
}

TEST_F(RatingPopupTest, YesOnTheLikeStepShowsTheRateStepAndTheStarsComeInOneAfterAnother) {
  OpenMainScene();
  AskForTheDialog();
  Tap(kLike + "/YesButton");
  EXPECT_FALSE(Shown(kLike));
  EXPECT_TRUE(Shown(kRate));
  EXPECT_FALSE(popup().m_likeParticles->isPlaying());
  const std::vector<platform::Transform*>& stars = popup().stars();
  ASSERT_EQ(stars.size(), 5u);
  // A quarter of a second on: the first star grows again, the last is shrinking (from 0.2 s).
  Frames(0.25);
  EXPECT_GT(stars[0]->localScale().x, 0.0f);
  EXPECT_LT(stars[4]->localScale().x, 1.0f);
  // Each star is back at full size 1.6 s after its start; the loop then pauses 1 s.
  Frames(1.9);  // the last star has grown back by 1.8 s
  for (platform::Transform* star : stars) EXPECT_NEAR(star->localScale().x, 1.0f, 0.01f);
}

TEST_F(RatingPopupTest, EachAnswerReachesThePackageAndOnlyAYesToRatingIsCounted) {
  struct Case {
    const char* what;
    bool toRateStep;
    std::string button;
    RateUsButton answer;
    int counted;
  };
  const Case cases[] = {{"no, I do not like it", false, kLike + "/NoButton", RateUsButton::Negative, 0},
                        {"no, I will not rate it", true, kRate + "/NoButton", RateUsButton::Neutral, 0},
                        {"yes, I rate it", true, kRate + "/YesButton", RateUsButton::Positive, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenMainScene();
    AskForTheDialog();
    if (c.toRateStep) Tap(kLike + "/YesButton");
    Tap(c.button);
    EXPECT_EQ(rateUs().Buttons(), (std::vector<RateUsButton>{c.answer}));
    EXPECT_EQ(datas().rateboxShown(), c.counted);
    EXPECT_FALSE(Shown(kPopup)) << "the package's answer dismisses the dialog";
    TearDown();
  }
}

// The back key brings the exit popup, which takes the rating popup's place.
TEST_F(RatingPopupTest, TheBackKeyAnswersNoOnTheLikeStepAndLaterOnTheRateStep) {
  struct Case {
    bool onRateStep;
    RateUsButton answer;
  };
  for (const Case& c : {Case{false, RateUsButton::Negative}, Case{true, RateUsButton::Neutral}}) {
    SCOPED_TRACE(c.onRateStep ? "rate step" : "like step");
    OpenMainScene();
    AskForTheDialog();
    if (c.onRateStep) Tap(kLike + "/YesButton");
    PressKey(platform::KeyCode::Escape);
    EXPECT_EQ(rateUs().Buttons(), (std::vector<RateUsButton>{c.answer}));
    EXPECT_EQ(datas().rateboxShown(), 0);
    EXPECT_FALSE(Shown(kPopup));
    TearDown();
  }
}

TEST_F(RatingPopupTest, ReopeningStartsAgainOnTheLikeStep) {
  OpenMainScene();
  AskForTheDialog();
  Tap(kLike + "/YesButton");
  Tap(kRate + "/NoButton");
  AskForTheDialog();
  EXPECT_TRUE(Shown(kLike));
  EXPECT_FALSE(Shown(kRate));
  EXPECT_TRUE(popup().m_likeParticles->isPlaying());
}

}  // namespace
}  // namespace hubtest
