// The photo minigame played through a real finger: the viewfinder following the finger,
// focusing on an evidence for half a second, the slots filling in the order found, the
// first-touch rule, fades, and the built-in player photographing a whole scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/GameConfig.h"
#include "minigames/photo/PhotoAutoPlayer.h"
#include "tests/minigames/photo/PhotoFixture.h"

namespace phototest {
namespace {

class PhotoTest : public PhotoFixture {
 protected:
  std::shared_ptr<platform::RenderTexture> TextureOf(const PhotoEvidence& evidence) const {
    return PhotoMinigamePanel::EvidenceTexture(evidence.index);
  }
};

TEST_F(PhotoTest, TheViewfinderFollowsTheFingerAndKeepsItsDepth) {
  Build(ThreeEvidences());
  Start();
  const float depth = ViewfinderAt().z;
  DragTo(ScreenOf(glm::vec2(1.0f, -0.75f)));
  EXPECT_FLOAT_EQ(ViewfinderAt().x, 1.0f);
  EXPECT_FLOAT_EQ(ViewfinderAt().y, -0.75f);
  EXPECT_FLOAT_EQ(ViewfinderAt().z, depth);
  Lift();
  world->Step(5);
  EXPECT_FLOAT_EQ(ViewfinderAt().x, 1.0f) << "it stays where the finger left it";
}

TEST_F(PhotoTest, SlotsFillInTheOrderFoundEachWithItsOwnPhotograph) {
  Build(ThreeEvidences());
  Start();
  const size_t order[] = {2, 0, 1};
  for (size_t slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    Photograph(Evidence(order[slot]));
    EXPECT_EQ(photo->evidenceCount(), static_cast<int32_t>(slot + 1));
    world->StepSeconds(0.85);
    EXPECT_EQ(panel->m_evidenceRawSlots[slot]->texture, TextureOf(Evidence(order[slot])));
    ASSERT_NE(panel->m_evidenceRawSlots[slot]->texture, nullptr);
    EXPECT_EQ(panel->m_evidenceSlots[slot]->color, platform::Color::White());
    EXPECT_FLOAT_EQ(panel->m_checkMarks[slot]->color.a, 1.0f);
    for (size_t later = slot + 1; later < 3; ++later) {
      EXPECT_EQ(panel->m_evidenceSlots[later]->color, PhotoMinigamePanel::kEmptySlotColor);
      EXPECT_FLOAT_EQ(panel->m_checkMarks[later]->color.a, 0.0f);
    }
  }
}

TEST_F(PhotoTest, AFocusTakesHalfASecondAndRestartsFromZeroOnTheNextEvidence) {
  Build(ThreeEvidences());
  Start();
  DragTo(ScreenOf(Evidence(0)));
  world->StepSeconds(0.3);
  EXPECT_GT(Viewfinder().focusTimer(), 0.25f);
  // Off before the half second: nothing taken, and the next one starts from zero.
  DragTo(ScreenOf(Evidence(1)), 3);
  EXPECT_FALSE(Evidence(0).alreadyTaken);
  EXPECT_LT(Viewfinder().focusTimer(), 0.1f);
  world->StepSeconds(0.4);
  EXPECT_FALSE(Evidence(1).alreadyTaken);
  world->StepSeconds(0.15);
  EXPECT_TRUE(Evidence(1).alreadyTaken);
  EXPECT_FALSE(Evidence(0).alreadyTaken);
  EXPECT_EQ(photo->evidenceCount(), 1);
}

TEST_F(PhotoTest, APhotographedEvidenceDoesNotFocusAgainAndAReportTwiceFillsNoSecondSlot) {
  Build(ThreeEvidences());
  Start();
  Photograph(Evidence(1));
  const size_t heavy = std::count(Haptics().begin(), Haptics().end(), platform::HapticImpact::Heavy);
  EXPECT_EQ(heavy, 1u);
  DragTo(ScreenOf(glm::vec2(0.0f, 0.0f)));
  DragTo(ScreenOf(Evidence(1)));
  world->StepSeconds(1.0);
  EXPECT_FLOAT_EQ(Viewfinder().focusTimer(), 0.0f);
  EXPECT_EQ(std::count(Haptics().begin(), Haptics().end(), platform::HapticImpact::Heavy), 1);
  ScanCamera::onEvidenceFound->Invoke(&Evidence(1));
  EXPECT_EQ(photo->evidenceCount(), 1);
  EXPECT_FLOAT_EQ(panel->m_checkMarks[1]->color.a, 0.0f);
}

TEST_F(PhotoTest, BeforeTheFirstTouchTheViewfinderNeverFocusesEvenOnAnEvidence) {
  content::PhotoStepRecord record = ThreeEvidences();
  record.evidences[1].position = {0.0f, 0.0f};  // where the viewfinder starts
  Build(record);
  Start();
  world->StepSeconds(2.0);
  EXPECT_TRUE(Viewfinder().isOnEvidence());
  EXPECT_FALSE(Evidence(1).alreadyTaken);
  EXPECT_FLOAT_EQ(Viewfinder().focusTimer(), 0.0f);
  // One touch anywhere is enough; the lifted finger leaves the viewfinder where it was touched.
  finger->Tap(ScreenOf(Evidence(1)));
  world->StepSeconds(0.55);
  EXPECT_TRUE(Evidence(1).alreadyTaken);
}

TEST_F(PhotoTest, DuringAFadeTheViewfinderStandsStillAndDoesNotFocus) {
  Build(ThreeEvidences());
  Start();
  const glm::vec3 start = ViewfinderAt();
  FXManager::IsFading = true;
  DragTo(ScreenOf(Evidence(0)));
  world->StepSeconds(1.0);
  EXPECT_EQ(ViewfinderAt(), start);
  EXPECT_FALSE(Viewfinder().hasClicked());
  FXManager::IsFading = false;
  DragTo(ScreenOf(Evidence(0)));
  world->StepSeconds(0.6);
  EXPECT_TRUE(Evidence(0).alreadyTaken);
}

TEST_F(PhotoTest, TheLastPhotographWinsAfterTheEndDelay) {
  Build(ThreeEvidences());
  Start();
  Photograph(Evidence(0));
  Photograph(Evidence(1));
  Photograph(Evidence(2));
  EXPECT_TRUE(*Level::minigameFinished);
  world->StepSeconds(0.7);
  EXPECT_TRUE(results.empty());
  world->StepSeconds(0.1);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(photo->GetMinigameType(), "Photo");
}

TEST_F(PhotoTest, StartingResetsTheSlotsAndPutsTheViewfinderAtItsStart) {
  Build(ThreeEvidences());
  photo->m_scanCameraTransform->SetPosition({2.0f, 3.0f, -0.5f});
  Start();
  EXPECT_EQ(ViewfinderAt(), ApplicationManager::config()->game.photoGPECamStartPos);
  for (size_t slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(panel->m_evidenceSlots[slot]->color, PhotoMinigamePanel::kEmptySlotColor);
    EXPECT_FLOAT_EQ(panel->m_evidenceRawSlots[slot]->color.a, 0.0f);
    EXPECT_FLOAT_EQ(panel->m_checkMarks[slot]->color.a, 0.0f);
  }
  EXPECT_TRUE(panel->m_guideUI->activeSelf());
  panel->HideGuidUI();
  EXPECT_FALSE(panel->m_guideUI->activeSelf());
}

TEST_F(PhotoTest, TheBuiltInPlayerPhotographsTheWholeSceneWithARealFinger) {
  Build(ThreeEvidences());
  auto& player = platform::GameObject::Create("AutoPlayer").AddComponent<PhotoAutoPlayer>();
  player.minigame = photo;
  Start();
  ASSERT_TRUE(world->StepUntil([&] { return !results.empty(); }, 1200));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(photo->evidenceCount(), 3);
  // It goes through the list in order, so the slots follow the list.
  for (size_t slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(panel->m_evidenceRawSlots[slot]->texture, TextureOf(Evidence(slot)));
  }
}

}  // namespace
}  // namespace phototest
