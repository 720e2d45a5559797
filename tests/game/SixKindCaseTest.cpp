// A case of six kinds of step (a torn letter mended, the body's outline traced, a DNA sample
// layered in its tube, the culprit picked from a line-up, the liar told by the polygraph, a
// print found on a turned glass) played from the main panel as a player plays it: the offer
// card accepted with a finger, each step's built-in player put to work only once its step
// waits for the player on an uncovered screen, all through pointer events, the win popup's
// reward pressed, and the main panel back with the reward paid.
#include <memory>
#include <string>
#include <vector>

#include "content/catalogue/StepKinds.h"
#include "content/minigames/analyse_dna/AnalyseDNAStep.h"
#include "content/minigames/draw/DrawStep.h"
#include "content/minigames/identification/ChoiceStep.h"
#include "content/minigames/identification/LineUpStep.h"
#include "content/minigames/identification/WitnessStep.h"
#include "content/minigames/lie_detector/LieDetectorStep.h"
#include "content/minigames/puzzle/PuzzleStep.h"
#include "content/minigames/rotate/RotateStep.h"
#include "meta/MainPanel.h"
#include "meta/OfferCard.h"
#include "minigames/draw/DrawMinigameManager.h"
#include "minigames/identification/ChoiceMinigameManager.h"
#include "minigames/identification/LineUpMinigameManager.h"
#include "minigames/identification/WitnessMinigameManager.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigameManager.h"
#include "minigames/puzzle/PuzzleMinigameManager.h"
#include "minigames/rotate/RotateMinigameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"
#include "platform/core/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/CasePlayFixture.h"

namespace casetest {
namespace {

using Tarvel::Scene::MainScene::UI::MainPanel;

const std::string kCards = "Canvas/Panels/MainPanel/Offers/Strip/OfferCard";
const char* const kWinPopup = "Canvas/Popups/WinPopup";
const char* const kNormalGoldButton = "Canvas/Popups/WinPopup/NormalGoldButton";

// The six kinds, and the two other ways of picking the culprit.
enum Kind { kPuzzle, kDrawBody, kAnalyseDNA, kLineUp, kLieDetector, kRotate, kWitness, kChoice };
// The order the next case is built in.
std::vector<Kind> g_order;

AMinigameManager& BuildStep(Kind kind, platform::Transform* at) {
  switch (kind) {
    case kPuzzle:
      return content::PuzzleStep::Build({}, at);
    case kDrawBody:
      return content::DrawStep::Build({}, at);
    case kAnalyseDNA:
      return content::AnalyseDNAStep::Build(at);
    case kLineUp: {
      content::LineUpStepParams lineUp;
      lineUp.trueIndex = 2;
      return content::LineUpStep::Build(lineUp, at);
    }
    case kLieDetector: {
      content::LieDetectorStepParams lie;
      lie.isLeftSuspect = false;
      return content::LieDetectorStep::Build(lie, at);
    }
    case kWitness:
      return content::WitnessStep::Build({}, at);
    case kChoice:
      return content::ChoiceStep::Build({}, at);
    case kRotate:
      break;
  }
  return content::RotateStep::Build({}, at, *RotateMinigameManager::attachedUI->get());
}

// The six steps in `g_order`, each built by its kind's content at the world's centre, as the
// catalogue builds them (the steps that follow the finger read it as world coordinates there).
platform::GameObject& BuildSixKindCase(platform::Transform* parent) {
  platform::GameObject& root = platform::GameObject::Create("Six kinds");
  if (parent) root.transform().SetParent(parent);
  Level& level = root.AddComponent<Level>();
  level.caseType = "Six kinds";
  level.characterName = "Six kinds culprit";
  for (Kind kind : g_order) level.minigames.emplace_back(&BuildStep(kind, &root.transform()));
  return root;
}

class SixKindCaseTest : public CasePlayFixture {
 protected:
  void OpenSixKindScene() { OpenWithEveryRegularCase("Six kinds", &BuildSixKindCase); }

  // Nothing lies over the screen: no fade or effect under way, and the curtain is fully up
  // and lets touches through.
  static bool Uncovered() {
    if (*FXManager::IsFading) return false;
    const auto* curtain = FXManager::Instance()->m_fadeAnimator->gameObject().GetComponent<platform::CanvasGroup>();
    return curtain && curtain->alpha == 0.0f && !curtain->blocksRaycasts;
  }

  // What a finger on the middle of the HUD's button `name` lands on first is that button:
  // nothing of the step's screen lies over it.
  bool HudButtonTakesTheFinger(const std::string& name) {
    platform::GameObject* button = platform::GameObject::Find("Canvas/Panels/GamePanel/" + name);
    auto* events = platform::Engine::Find<platform::EventSystem>();
    if (!button || !events) return false;
    const auto corners = static_cast<platform::RectTransform&>(button->transform()).GetWorldCorners();
    const auto hits = events->RaycastAll({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
    if (hits.empty() || !hits.front().gameObject) return false;
    for (platform::Transform* at = &hits.front().gameObject->transform(); at; at = at->parent()) {
      if (at == &button->transform()) return true;
    }
    return false;
  }

  // Step `index` waits for the player: it is the current step, its object is up, its panel
  // is the one on top, and the screen is uncovered.
  bool WaitsForThePlayer(int index) {
    if (!level() || level()->currentMinigameIndex() != index) return false;
    AMinigameManager& step = *level()->minigames[static_cast<size_t>(index)];
    const auto panel = ui().panels().find(step.GetSubmenuType());
    return step.gameObject().activeInHierarchy() && panel != ui().panels().end() &&
           ui().currentPanel() == panel->second.get() && Uncovered();
  }

  // From the offer card through every step to the win popup, its reward taken, and back to
  // the main panel; `kinds` are the steps' type texts in play order.
  void PlayFromTheOfferCardToTheWinPopupAndBack(const std::vector<std::string>& kinds) {
    Settle(2.0);
    ASSERT_TRUE(Shown(kCards + "1/AcceptButton"));
    const Tarvel::OfferCard* card = platform::GameObject::Find(kCards + "1")->GetComponent<Tarvel::OfferCard>();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->Level(), nullptr);
    const uint64_t reward = static_cast<uint64_t>(card->Level()->Reward);
    ASSERT_GT(reward, 0u);
    const uint64_t coins = datas().coins();
    const uint64_t xp = datas().xp();

    Tap(kCards + "1/AcceptButton");
    ASSERT_TRUE(world().StepUntil([this] { return level() != nullptr; }, 600, kFrame)) << "the case never started";
    ASSERT_EQ(level()->minigames.size(), kinds.size());

    // The kinds in the order their steps were met waiting for the player; only then does each
    // step's built-in player come, so a step that never uncovers is never played.
    std::vector<std::string> waited;
    const bool won = world().StepUntil(
        [&] {
          if (Shown(kWinPopup)) return true;
          if (!level()) return false;
          const int current = level()->currentMinigameIndex();
          if (static_cast<int>(waited.size()) == current && WaitsForThePlayer(current)) {
            AMinigameManager& step = *level()->minigames[static_cast<size_t>(current)];
            waited.push_back(step.GetMinigameType());
            // The player can still skip the step or leave the case.
            EXPECT_TRUE(HudButtonTakesTheFinger("SkipButton")) << step.GetMinigameType();
            EXPECT_TRUE(HudButtonTakesTheFinger("HomeButton")) << step.GetMinigameType();
            platform::GameObject& player = platform::GameObject::Create("BuiltInPlayer");
            player.transform().SetParent(&step.gameObject().transform());
            EXPECT_TRUE(content::StepKinds::AttachPlayer(step, player, true)) << step.GetMinigameType();
          }
          return false;
        },
        60 * 240, kFrame);
    ASSERT_TRUE(won) << "stopped at step " << (level() ? level()->currentMinigameIndex() : -1) << " after "
                     << waited.size() << " steps waited for the player";
    EXPECT_EQ(waited, kinds);

    ASSERT_TRUE(world().StepUntil([this] { return Shown(kNormalGoldButton) && Uncovered(); }, 600, kFrame))
        << "the win popup's reward never showed on an uncovered screen";
    Tap(kNormalGoldButton);
    ASSERT_TRUE(world().StepUntil([this] { return BackOnTheMainPanel(); }, 600, kFrame));
    EXPECT_EQ(datas().coins(), coins + reward);
    EXPECT_EQ(datas().xp(), xp + 1);
    EXPECT_EQ(datas().levelFinishedCount(), 1);
  }
};

// Each kind early in one case and late in the other, as the catalogue's cases hold them at
// either end; the effect between two steps depends on the place of the step that ended (the
// body's outline as the second step ends with evidence found, the polygraph there with the
// weapon found), and from the fourth step on only the fade covers the change.
TEST_F(SixKindCaseTest, EachOrderPlaysFromTheOfferCardToTheWinPopupAndBackToTheMainPanelWithTheRewardPaid) {
  struct Case {
    const char* name;
    std::vector<Kind> order;
    std::vector<std::string> kinds;
  };
  const std::vector<Case> table = {
      {"as the catalogue orders them",
       {kPuzzle, kDrawBody, kAnalyseDNA, kLineUp, kLieDetector, kRotate},
       {"Puzzle", "DrawBody", "AnalyseDNA", "LineUp", "LieDetector", "Rotate"}},
      {"reversed",
       {kRotate, kLieDetector, kLineUp, kAnalyseDNA, kDrawBody, kPuzzle},
       {"Rotate", "LieDetector", "LineUp", "AnalyseDNA", "DrawBody", "Puzzle"}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    g_order = c.order;
    OpenSixKindScene();
    PlayFromTheOfferCardToTheWinPopupAndBack(c.kinds);
    TearDown();
  }
}

// The witness and the choice screens, like the line-up's, leave the case HUD's buttons in
// sight and in reach while the player picks.
TEST_F(SixKindCaseTest, TheOtherWaysOfPickingTheCulpritPlayToTheWinPopupWithTheHudInReach) {
  g_order = {kWitness, kChoice};
  OpenSixKindScene();
  PlayFromTheOfferCardToTheWinPopupAndBack({"Witness", "Choice"});
}

}  // namespace
}  // namespace casetest
