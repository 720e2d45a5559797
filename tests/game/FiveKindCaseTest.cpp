// A case of five kinds of step (a brushed fingerprint, a scanned room, a rebuilt mugshot, a
// photographed scene, the weapon matched against the photograph) played from the main panel
// as a player plays it: the offer card accepted with a finger, every step solved by its
// built-in player through pointer events alone, the win popup's reward pressed, and the main
// panel back.
#include <memory>
#include <optional>
#include <string>

#include "content/minigames/find/FindStep.h"
#include "content/minigames/mugshot/MugshotStep.h"
#include "content/minigames/photo/PhotoStep.h"
#include "content/minigames/reveal_brush/RevealBrushStep.h"
#include "content/minigames/scan/ScanStep.h"
#include "game/EvidencePhotographs.h"
#include "meta/MainPanel.h"
#include "meta/OfferCard.h"
#include "minigames/find/FindAutoPlayer.h"
#include "minigames/find/FindMinigameManager.h"
#include "minigames/find/FindMinigamePanel.h"
#include "minigames/mugshot/MugshotAutoPlayer.h"
#include "minigames/photo/PhotoAutoPlayer.h"
#include "minigames/reveal_brush/RevealBrushAutoPlayer.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/scan/ScanAutoPlayer.h"
#include "minigames/scan/ScanMinigameManager.h"
#include "minigames/scan/ScanMinigamePanel.h"
#include "platform/core/Prefab.h"
#include "platform/core/Resources.h"
#include "platform/physics/Physics2DWorld.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "tests/game/CasePlayFixture.h"

namespace casetest {
namespace {

using Tarvel::Scene::MainScene::UI::MainPanel;

const std::string kCards = "Canvas/Panels/MainPanel/Offers/Strip/OfferCard";
const char* const kNormalGoldButton = "Canvas/Popups/WinPopup/NormalGoldButton";
constexpr int32_t kPhotograph = 2;  // the evidence texture the photo step fills and the find step shows

// The five steps, each built by its kind's content at the world's centre (the steps that
// follow the finger read it as world coordinates there).
platform::GameObject& BuildFiveKindCase(platform::Transform* parent) {
  platform::GameObject& root = platform::GameObject::Create("Five kinds");
  if (parent) root.transform().SetParent(parent);
  Level& level = root.AddComponent<Level>();
  level.caseType = "Five kinds";
  level.characterName = "Five kinds culprit";
  platform::Transform* at = &root.transform();
  content::RevealBrushStepParams brush;
  brush.traces = {{"fingerprint_04", {0.5f, 0.8f}}};
  level.minigames.emplace_back(&content::RevealBrushStep::Build(brush, at, {0.0f, 0.0f}));
  content::ScanStepParams scan;
  scan.scanType = ScanType::Weapon;
  scan.evidence = "hammer";
  scan.evidencePosition = {-1.0f, -2.0f};
  level.minigames.emplace_back(&content::ScanStep::Build(scan, at, *ScanMinigameManager::attachedUI->get()));
  content::MugshotStepRecord mugshot;
  mugshot.targetIndex = 3;
  level.minigames.emplace_back(&content::MugshotStep::Build(at, mugshot));
  content::PhotoStepRecord photo;
  photo.evidences = {{"clues/glove", {1.2f, 0.8f}, kPhotograph}, {"clues/footprint", {-1.3f, -1.5f}, 0}};
  level.minigames.emplace_back(&content::PhotoStep::Build(at, photo));
  content::FindStepParams find;
  find.weapons = {"knife", "hammer", "revolver"};
  find.trueIndex = 1;
  find.evidenceTextureIndex = kPhotograph;
  level.minigames.emplace_back(&content::FindStep::Build(find, at));
  return root;
}

class FiveKindCaseTest : public CasePlayFixture {
 protected:
  void SetUp() override { OpenWithEveryRegularCase("Five kinds", &BuildFiveKindCase); }

  template <class T>
  T& Step(int index) {
    return *static_cast<T*>(level()->minigames[static_cast<size_t>(index)].get());
  }
  bool Current(int index) {
    return level() && level()->currentMinigameIndex() == index &&
           level()->minigames[static_cast<size_t>(index)]->gameObject().activeInHierarchy() && !*FXManager::IsFading;
  }
};

TEST_F(FiveKindCaseTest, TheCasePlaysFromTheOfferCardToTheWinPopupAndBackToTheMainPanel) {
  Settle(2.0);
  ASSERT_TRUE(Shown(kCards + "1/AcceptButton"));
  Tap(kCards + "1/AcceptButton");
  ASSERT_TRUE(world().StepUntil([this] { return level() != nullptr && Current(0); }, 600, kFrame))
      << "the case never started";
  ASSERT_EQ(level()->minigames.size(), 5u);

  // The players that watch for their own step.
  auto& players = platform::GameObject::Create("BuiltInPlayers");
  players.AddComponent<MugshotAutoPlayer>().minigame = &Step<MugshotMinigameManager>(2);
  players.AddComponent<PhotoAutoPlayer>().minigame = &Step<PhotoMinigameManager>(3);
  players.AddComponent<FindAutoPlayer>().minigame = &Step<FindMinigameManager>(4);
  RevealBrushAutoPlayer brushing(Step<RevealBrushMinigameManager>(0));
  ScanAutoPlayer scanning(Step<ScanMinigameManager>(1));
  bool brushed = false, scanned = false;
  std::vector<int> stepsSeen;
  std::shared_ptr<platform::Texture> findShowed;
  const bool won = world().StepUntil(
      [&] {
        if (Shown("Canvas/Popups/WinPopup")) return true;
        if (!level()) return false;
        const int current = level()->currentMinigameIndex();
        if (stepsSeen.empty() || stepsSeen.back() != current) stepsSeen.push_back(current);
        if (current == 0 && Current(0) && !brushed) brushed = !brushing.Play(*input);
        if (current == 1 && Current(1) && !scanned) scanned = !scanning.Play(*input);
        if (current == 4 && Current(4) && !findShowed)
          findShowed = FindMinigameManager::attachedUI->get()->m_evidenceRawImage->texture;
        return false;
      },
      60 * 180, kFrame);
  ASSERT_TRUE(won) << "stopped at step " << (level() ? level()->currentMinigameIndex() : -1);
  EXPECT_EQ(stepsSeen, (std::vector<int>{0, 1, 2, 3, 4}));
  ASSERT_NE(findShowed, nullptr);
  EXPECT_EQ(findShowed, EvidencePhotographs::Texture(kPhotograph))
      << "the find panel shows the photograph the photo step took";

  ASSERT_TRUE(world().StepUntil([this] { return Shown(kNormalGoldButton); }, 600, kFrame));
  Tap(kNormalGoldButton);
  ASSERT_TRUE(world().StepUntil([this] { return BackOnTheMainPanel(); }, 600, kFrame));
  EXPECT_EQ(datas().levelFinishedCount(), 1);
}

}  // namespace
}  // namespace casetest
