// Every case of the game played in the main scene by the built-in players, through the
// finger alone, on the manual clock: each case is started as the menus start one and played
// to its win popup; and for each kind of step that can be lost, a case with such a step is
// lost there twice (the second chance taken in between) and ends on the lose popup. All along,
// no step waits for the player under a covered screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content/catalogue/CaseCatalogue.h"
#include "content/catalogue/StepKinds.h"
#include "content/scenes/ContentFolder.h"
#include "data/CaseType.h"
#include "data/MiniGameType.h"
#include "game/AMinigameManager.h"
#include "game/FXManager.h"
#include "game/GameManager.h"
#include "game/GamePanel.h"
#include "game/Level.h"
#include "meta/MoneyTopCanvas.h"
#include "meta/OptionsTopCanvas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"
#include "support/Finger.h"
#include "tests/app/MainSceneFixture.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Longer than any effect between two steps: a step still under the cover after this long is
// waiting for a player who cannot see it (and whose touches are ignored).
constexpr double kMostCoveredSeconds = 4.0;
constexpr int kMostFramesPerStep = 60 * 60;

const char* const kWinPopup = "Canvas/Popups/WinPopup";
const char* const kLosePopup = "Canvas/Popups/LosePopup";
const char* const kSecondChance = "Canvas/Popups/LoseRVPopup";
const char* const kSecondChanceVideo = "Canvas/Popups/LoseRVPopup/Card/RVButton";

struct CaseRef {
  std::string name;  // "NewLevel50"
  CaseType type;
  int32_t index;  // as the menus pass it
};

// The case's name in the test's messages.
void PrintTo(const CaseRef& ref, std::ostream* out) { *out << ref.name; }

std::vector<CaseRef> AllCases() {
  std::vector<CaseRef> cases;
  for (int32_t i = 0; i < 50; ++i) {
    // Rows 45 to 49 of the regular cases are kept under 50 to 54.
    cases.push_back({"NewLevel" + std::to_string(i < 45 ? i : i + 5), CaseType::NormalCase, i});
  }
  for (int32_t i = 0; i < 14; ++i) cases.push_back({"FamousLevel" + std::to_string(i), CaseType::FamousCase, i});
  for (int32_t i = 0; i < 5; ++i) cases.push_back({"SubcriptionLevel" + std::to_string(i), CaseType::VIPCase, i});
  for (int32_t i = 0; i < 7; ++i) cases.push_back({"SecretLevel" + std::to_string(i), CaseType::SecretCase, i});
  return cases;
}

// The kinds of the steps of a case file, in play order.
std::vector<std::string> KindsOf(const CaseRef& ref) {
  std::ifstream in(content::ContentFolder::Path() + "/" + content::CaseCatalogue::kFolder + "/" + ref.name + ".json");
  const platform::Json file = platform::Json::parse(in, nullptr, false);
  std::vector<std::string> kinds;
  if (!file.is_object() || !file.contains("steps")) return kinds;
  for (const platform::Json& step : file["steps"]) kinds.push_back(step.value("kind", ""));
  return kinds;
}

class CataloguePlay : public apptest::MainSceneFixture {
 protected:
  // The main scene at the phone's size, with what the steps play through.
  void OpenPlayableMainScene() {
    beforeBoot = [this] { AddCasePlay(); };
    OpenMainScene("vivo");
    datas().haveCompleteTutorial(true);
  }

  // As the menus start a case: the HUD opens and the case starts under the cover, which
  // then lifts.
  void StartCase(const CaseRef& ref) {
    OpenPlayableMainScene();
    FXManager& fx = *FXManager::Instance();
    // The money and options bars hide when a case is accepted.
    ui().HideTopCanvas<Tarvel::MoneyTopCanvas>();
    ui().HideTopCanvas<Tarvel::OptionsTopCanvas>();
    fx.onFadeInFinished.Add([this, ref] {
      GamePanel* hud = ui().OpenPanel<GamePanel>(true, false);
      hud->Init(ref.index, ref.type);
      GameManager::Instance()->StartGame(ref.index, ref.type);
      FXManager::Instance()->FadeOut();
    });
    fx.FadeIn(0.5f);
    AMinigameManager::onFinishedDelay->Add([this](bool win) { results.push_back(win); });
    ASSERT_TRUE(world().StepUntil([] { return GameManager::Instance()->currentLevel() != nullptr; }, 120, kFrame));
  }

  // The built-in player of every step, on one object; step `loseAt` (if any) is played to lose.
  void AttachPlayers(int loseAt = -1) {
    Level* level = GameManager::Instance()->currentLevel();
    platform::GameObject& players = platform::GameObject::Create("BuiltInPlayers");
    for (size_t i = 0; i < level->minigames.size(); ++i) {
      AMinigameManager* step = level->minigames[i].get();
      ASSERT_NE(step, nullptr);
      ASSERT_TRUE(content::StepKinds::AttachPlayer(*step, players, static_cast<int>(i) != loseAt))
          << "step " << i << " (" << step->GetMinigameType() << ") has no built-in player";
    }
  }

  // Frames until `done`, failing when a step waits for the player under the cover.
  void PlayUntil(const std::function<bool()>& done, int maxFrames) {
    double covered = 0.0;
    const bool reached = world().StepUntil(
        [&] {
          Level* level = GameManager::Instance()->currentLevel();
          const bool waiting = level && level->currentMinigameIndex() < static_cast<int32_t>(level->minigames.size()) &&
                               !*Level::minigameFinished;
          covered = waiting && *FXManager::IsFading ? covered + kFrame : 0.0;
          if (covered > kMostCoveredSeconds) {
            ADD_FAILURE() << "step " << level->currentMinigameIndex() << " waits under a covered screen";
            return true;
          }
          return done();
        },
        maxFrames, kFrame);
    EXPECT_TRUE(reached) << "the case did not get there";
  }

  // The popup seen on an uncovered screen.
  void ExpectSeen(const char* popup) {
    EXPECT_TRUE(world().StepUntil([] { return !*FXManager::IsFading; }, 300, kFrame)) << "the screen stays covered";
    EXPECT_TRUE(Shown(popup)) << popup;
  }

  bool Shown(const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find(path);
    return object && object->activeInHierarchy();
  }
  void Tap(const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find(path);
    ASSERT_NE(object, nullptr) << path;
    auto corners = static_cast<platform::RectTransform&>(object->transform()).GetWorldCorners();
    support::Finger(world()).Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
  }

  std::vector<bool> results;  // of the steps, as their finish delays ran out
};

class EveryCase : public CataloguePlay, public testing::WithParamInterface<CaseRef> {};

TEST_P(EveryCase, IsWonByTheBuiltInPlayers) {
  const CaseRef& ref = GetParam();
  StartCase(ref);
  ASSERT_FALSE(HasFatalFailure());
  const size_t steps = GameManager::Instance()->currentLevel()->minigames.size();
  ASSERT_GE(steps, 4u);
  ASSERT_LE(steps, 5u);
  AttachPlayers();
  ASSERT_FALSE(HasFatalFailure());
  bool won = false;
  Level::onLevelFinished->Add([&won](bool win) { won = win; });

  PlayUntil([this] { return Shown(kWinPopup) || Shown(kSecondChance) || Shown(kLosePopup); },
            kMostFramesPerStep * static_cast<int>(steps));

  EXPECT_EQ(results, std::vector<bool>(steps, true));
  EXPECT_TRUE(won);
  ExpectSeen(kWinPopup);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryCase, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<CaseRef>& info) { return info.param.name; });

// The kinds whose step can be lost, each with the first case that has such a step.
struct LossRef {
  std::string kind;
  CaseRef ref;
  int step = -1;
};

void PrintTo(const LossRef& loss, std::ostream* out) {
  *out << loss.kind << " at step " << loss.step << " of " << loss.ref.name;
}

std::vector<LossRef> LosableSteps() {
  content::StepKinds::RegisterAll();
  std::vector<LossRef> losses;
  for (const CaseRef& ref : AllCases()) {
    const std::vector<std::string> kinds = KindsOf(ref);
    for (size_t i = 0; i < kinds.size(); ++i) {
      const std::optional<MiniGameType> type = MiniGameTypeFromName(kinds[i]);
      const content::StepKinds::Kind* kind = type ? content::StepKinds::Find(*type) : nullptr;
      const bool known =
          std::any_of(losses.begin(), losses.end(), [&](const LossRef& l) { return l.kind == kinds[i]; });
      if (kind && kind->canBeLost && !known) losses.push_back({kinds[i], ref, static_cast<int>(i)});
    }
  }
  return losses;
}

class EveryLosableKind : public CataloguePlay, public testing::WithParamInterface<LossRef> {};

TEST_P(EveryLosableKind, IsLostTwiceAndTheCaseEndsLost) {
  const LossRef& loss = GetParam();
  StartCase(loss.ref);
  ASSERT_FALSE(HasFatalFailure());
  Level* level = GameManager::Instance()->currentLevel();
  AMinigameManager& step = *level->minigames[static_cast<size_t>(loss.step)];
  ASSERT_EQ(MiniGameTypeName(*content::StepKinds::KindOf(step)), loss.kind);
  AttachPlayers(loss.step);
  ASSERT_FALSE(HasFatalFailure());
  std::vector<bool> ended;
  Level::onLevelFinished->Add([&ended](bool win) { ended.push_back(win); });

  PlayUntil([this] { return Shown(kSecondChance); }, kMostFramesPerStep * (loss.step + 1));
  ASSERT_TRUE(Shown(kSecondChance));
  EXPECT_TRUE(ended.empty()) << "the first loss offers the second chance";
  world().StepSeconds(1.0, kFrame);
  Tap(kSecondChanceVideo);
  PlayUntil([this] { return Shown(kLosePopup) || Shown(kWinPopup); }, kMostFramesPerStep);

  std::vector<bool> expected(static_cast<size_t>(loss.step), true);
  expected.push_back(false);
  expected.push_back(false);
  EXPECT_EQ(results, expected) << "the step is played again after the video, and lost again";
  EXPECT_EQ(ended, std::vector<bool>{false});
  ExpectSeen(kLosePopup);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryLosableKind, testing::ValuesIn(LosableSteps()),
                         [](const testing::TestParamInfo<LossRef>& info) { return info.param.kind; });

}  // namespace
