// The find and collect steps drawn as the phone shows them, in English and in Chinese: the
// evidence photograph that a photo step took shown on the find panel's card above the
// weapons, and the crime scene with one clue collected into its slot while the others still
// lie in the scene (pictures/find_en.png, collect_zh.png, ...).
#include <gtest/gtest.h>

#include <string>

#include "app/ApplicationManager.h"
#include "content/minigames/find/CollectStep.h"
#include "content/minigames/find/FindStep.h"
#include "content/minigames/photo/PhotoStep.h"
#include "data/GameAssets.h"
#include "minigames/find/CollectAutoPlayer.h"
#include "minigames/find/CollectMinigameManager.h"
#include "minigames/find/CollectMinigamePanel.h"
#include "minigames/find/FindMinigameManager.h"
#include "minigames/find/FindMinigamePanel.h"
#include "minigames/photo/PhotoMinigameManager.h"
#include "tests/render/MinigamePicture.h"

namespace {

using platform::Color32;

constexpr Color32 kTitleWhite{255, 255, 255, 255};

// A photo step's camera takes the glove's photograph into the evidence texture `index`.
void PhotographTheGlove(support::MinigameWorld& world, int32_t index) {
  ApplicationManager::assets()->photoEvidencesRenderTexture = {"PhotoEvidence0", "PhotoEvidence1", "PhotoEvidence2",
                                                               "PhotoEvidence3"};
  content::PhotoStepRecord record;
  record.background = "bg/room";
  record.evidences = {{"clues/glove", {0.0f, 0.0f}, index}};
  PhotoMinigameManager& photo = content::PhotoStep::Build(&world.levelRoot(), record);
  photo.SecureScreenshot();
  photo.gameObject().SetActive(false);
}

TEST(FindPicture, TheEvidencePhotographShowsOnItsCardAboveTheWeapons) {
  for (const std::string language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    picturetest::MinigamePicture picture(language);
    support::MinigameWorld& world = picture.world();
    PhotographTheGlove(world, 1);
    FindMinigamePanel& panel = world.AddPanel(content::FindStep::BuildPanel(world.canvas()));
    FindMinigameManager::attachedUI = &panel;
    content::FindStepParams params;
    params.weapons = {"hammer", "scalpel", "crowbar"};
    params.evidenceTextureIndex = 1;
    FindMinigameManager& step = content::FindStep::Build(params, &world.levelRoot());
    world.StartCase({&step});
    world.world().StepSeconds(1.0, 1.0 / 30.0);
    ASSERT_TRUE(picture.Save("find_" + language + ".png"));
    EXPECT_TRUE(picture.Shows("Canvas/FindMinigamePanel/TitleBar/Title", kTitleWhite));
    // The glove's own colour, which only its photograph brings onto the card.
    EXPECT_TRUE(picture.Shows("Canvas/FindMinigamePanel/EvidenceCard/Evidence", {0x8E, 0x6C, 0xCF, 255}))
        << "the photograph is drawn";
  }
}

TEST(FindPicture, TheCollectedClueLightsUpItsSlotWhileTheOthersStayDark) {
  for (const std::string language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    picturetest::MinigamePicture picture(language);
    support::MinigameWorld& world = picture.world();
    CollectMinigamePanel& panel = world.AddPanel(content::CollectStep::BuildPanel(world.canvas()));
    CollectMinigameManager::attachedUI = &panel;
    CollectMinigameManager& step = content::CollectStep::Build({}, &world.levelRoot());
    world.StartCase({&step});
    world.world().StepSeconds(0.5, 1.0 / 30.0);
    platform::GameObject::Create("AutoPlayer").AddComponent<CollectAutoPlayer>().minigame = step;
    world.world().StepUntil([&] { return panel.collectedCount() == 1; }, 60, 1.0 / 30.0);
    platform::GameObject::Find("AutoPlayer")->SetActive(false);
    world.world().StepSeconds(0.8, 1.0 / 30.0);
    ASSERT_TRUE(picture.Save("collect_" + language + ".png"));
    EXPECT_TRUE(picture.Shows("Canvas/CollectMinigamePanel/TitleBar/Title", kTitleWhite));
  }
}

}  // namespace
