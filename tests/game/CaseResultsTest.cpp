// A case from its first step to its end, played through the main scene: a won step, the one
// tolerated loss with its second-chance video, and the ways a case ends as lost.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/LosePopup.h"
#include "game/LoseRVPopup.h"
#include "game/WinPopup.h"
#include "platform/core/Time.h"
#include "tests/game/CasePlayFixture.h"

namespace casetest {
namespace {

using platform::AdsMode;

const char* const kRvButton = "Canvas/Popups/LoseRVPopup/Card/RVButton";
const char* const kLoseButton = "Canvas/Popups/LoseRVPopup/Card/LoseButton";

class CaseResultsTest : public CasePlayFixture {
 protected:
  bool SecondChanceShown() { return Shown("Canvas/Popups/LoseRVPopup"); }
  bool LosePopupShown() { return Shown("Canvas/Popups/LosePopup"); }
  bool WinPopupShown() { return Shown("Canvas/Popups/WinPopup"); }
};

TEST_F(CaseResultsTest, WinningTheOnlyStepEndsTheCaseWonWithNoFurtherStart) {
  OpenCaseScene();
  StartCase(0, CaseType::NormalCase);
  ASSERT_NE(level(), nullptr);
  EXPECT_EQ(step(0).initCount, 1);
  EXPECT_TRUE(Shown("Canvas/Panels/ScriptedMinigamePanel")) << "the step's panel opens over the HUD";

  step(0).Win();
  Settle();

  EXPECT_TRUE(WinPopupShown());
  EXPECT_FALSE(Shown("Canvas/Panels/ScriptedMinigamePanel"));
  EXPECT_TRUE(hud().levelWon());
  EXPECT_EQ(MinigameEvents(),
            (std::vector<std::string>{"START Scripted case Find", "END Scripted case Find COMPLETE"}));
  ASSERT_EQ(EndGameEvents().size(), 1u);
  EXPECT_EQ(EndGameEvents()[0]["status"], "COMPLETE");
  EXPECT_EQ(EndGameEvents()[0]["deathItem"], "");
}

TEST_F(CaseResultsTest, AStepsEndEventCarriesTheRealTimeItTookVideosIncluded) {
  cases = {{"NewLevel0", {{MiniGameType::Find, ""}, {MiniGameType::Scan, "DNA"}}}};
  OpenCaseScene();
  StartCase(0, CaseType::NormalCase);
  // The start and end events go out in the same frames as the step's start and the case's end.
  double started = 0.0;
  double ended = 0.0;
  AMinigameManager::onInit->Add(
      [&started](Tarvel::UI::TypeKey, int32_t) { started = platform::Time::realtimeSinceStartup(); });
  Level::onLevelFinished->Add([&ended](bool) { ended = platform::Time::realtimeSinceStartup(); });
  step(0).Win();
  Settle();

  step(1).Lose();
  Settle();
  Tap(kRvButton);
  Settle(2.0);
  step(1).Win();
  Settle();

  EXPECT_EQ(MinigameEvents().back(), "END Scripted case Scan_DNA COMPLETE");
  const auto& received = servicetest::ProbeProvider::received;
  auto last = std::find_if(received.rbegin(), received.rend(), [](const auto& e) { return e.key == "Minigame"; });
  const auto* time = Brannock::Services::ExternalServices::Analytics::FindParameter(last->parameters, "MinigameTime");
  ASSERT_NE(time, nullptr);
  EXPECT_NEAR(*Brannock::Services::ExternalServices::Analytics::ParameterFloat(*time), ended - started, 1e-3);
  EXPECT_GT(ended - started, 8.0) << "the second chance and its video count";
}

TEST_F(CaseResultsTest, AGrantedSecondChanceContinuesTheStepAndTheNextLossEndsTheCase) {
  OpenCaseScene();
  StartCase(0, CaseType::NormalCase);

  step(0).Lose();
  Settle();
  ASSERT_TRUE(SecondChanceShown());
  EXPECT_TRUE(*Level::continued);
  EXPECT_EQ(MinigameEvents().size(), 1u) << "no end event while the second chance is offered";

  Tap(kRvButton);
  Settle();
  EXPECT_FALSE(SecondChanceShown());
  EXPECT_EQ(step(0).secondChanceCount, 1);
  EXPECT_FALSE(*Level::minigameFinished) << "the step may report a result again";
  EXPECT_TRUE(Shown("Canvas/Panels/ScriptedMinigamePanel"));

  step(0).Lose();
  Settle();
  EXPECT_FALSE(SecondChanceShown()) << "one second chance per case";
  EXPECT_TRUE(LosePopupShown());
  EXPECT_EQ(MinigameEvents().back(), "END Scripted case Find FAIL");
  ASSERT_EQ(EndGameEvents().size(), 1u);
  EXPECT_EQ(EndGameEvents()[0]["status"], "FAIL");
}

TEST_F(CaseResultsTest, GivingUpTheSecondChanceEndsTheCase) {
  OpenCaseScene();
  StartCase(0, CaseType::NormalCase);
  step(0).Lose();
  Settle();
  ASSERT_TRUE(SecondChanceShown());

  Tap(kLoseButton);
  EXPECT_FALSE(ui().GetPopup<LoseRVPopup>()->m_RVbtn->isInteractable()) << "one choice only";
  Settle();

  EXPECT_FALSE(SecondChanceShown());
  EXPECT_TRUE(LosePopupShown());
  EXPECT_EQ(step(0).secondChanceCount, 0);
  EXPECT_EQ(MinigameEvents().back(), "END Scripted case Find FAIL");
}

TEST_F(CaseResultsTest, WithNoVideoToOfferTheFirstLossEndsTheCase) {
  struct Case {
    const char* name;
    const char* channel;
    AdsMode ads;
  };
  for (const Case& c : {Case{"no video ready", "", AdsMode::None}, Case{"common channel", "common", AdsMode::Ready}}) {
    SCOPED_TRACE(c.name);
    platform::PublisherSettings publisher;
    if (*c.channel) publisher.channel = c.channel;
    OpenCaseScene(publisher);
    host().SetAds(c.ads);
    StartCase(0, CaseType::NormalCase);

    step(0).Lose();
    Settle();

    EXPECT_FALSE(SecondChanceShown());
    EXPECT_TRUE(LosePopupShown());
    EXPECT_EQ(MinigameEvents().back(), "END Scripted case Find FAIL");
    TearDown();
  }
}

TEST_F(CaseResultsTest, AFailedSecondChanceVideoLeavesTheChoiceOpen) {
  OpenCaseScene();
  StartCase(0, CaseType::NormalCase);
  step(0).Lose();
  Settle();
  host().SetAds(AdsMode::Fail);

  Tap(kRvButton);
  Settle();

  EXPECT_TRUE(SecondChanceShown());
  EXPECT_TRUE(ui().GetPopup<LoseRVPopup>()->m_loseBtn->isInteractable());
  EXPECT_EQ(step(0).secondChanceCount, 0);
}

}  // namespace
}  // namespace casetest
