// The line-up, witness and choice screens drawn as the phone shows them while the built-in
// players play, in English and in Chinese (pictures/lineup_en.png, witness_partner_zh.png,
// choice_en.png, ...): the titles read in white on their plates, the suspects and candidates
// are drawn, a part of a clue the witness did not see is a dark band, and the model and every
// candidate show their pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/minigames/identification/ChoicePanelContent.h"
#include "content/minigames/identification/ChoiceStep.h"
#include "content/minigames/identification/LineUpPanelContent.h"
#include "content/minigames/identification/LineUpStep.h"
#include "content/minigames/identification/WitnessPanelContent.h"
#include "content/minigames/identification/WitnessStep.h"
#include "minigames/identification/ChoiceAutoPlayer.h"
#include "minigames/identification/ChoiceMinigameManager.h"
#include "minigames/identification/ChoiceMinigamePanel.h"
#include "minigames/identification/LineUpAutoPlayer.h"
#include "minigames/identification/LineUpMinigameManager.h"
#include "minigames/identification/LineUpMinigamePanel.h"
#include "minigames/identification/WitnessAutoPlayer.h"
#include "minigames/identification/WitnessMinigameManager.h"
#include "minigames/identification/WitnessMinigamePanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "tests/render/MinigamePicture.h"

namespace {

using platform::Color32;

constexpr Color32 kTitleWhite{255, 255, 255, 255};
constexpr double kFrame = 1.0 / 30.0;

// The pixel in the middle of a UI rectangle, as drawn.
Color32 CentrePixel(const picturetest::MinigamePicture& picture, const std::string& path) {
  platform::GameObject* object = platform::GameObject::Find(path);
  if (!object) return {};
  const auto corners = static_cast<platform::RectTransform&>(object->transform()).GetWorldCorners();
  const int x = static_cast<int>((corners[0].x + corners[2].x) / 2.0f);
  const int y = static_cast<int>((corners[0].y + corners[2].y) / 2.0f);
  return picture.shot.At(x, picture.shot.height() - 1 - y);
}

// The pixels of a UI rectangle, as drawn.
std::vector<Color32> Pixels(const picturetest::MinigamePicture& picture, const std::string& path) {
  std::vector<Color32> pixels;
  platform::GameObject* object = platform::GameObject::Find(path);
  if (!object) return pixels;
  const auto corners = static_cast<platform::RectTransform&>(object->transform()).GetWorldCorners();
  for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); y += 4) {
    for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); x += 4) {
      pixels.push_back(picture.shot.At(x, picture.shot.height() - 1 - y));
    }
  }
  return pixels;
}

int DarkPixels(const std::vector<Color32>& pixels) {
  int dark = 0;
  for (const Color32& c : pixels) dark += (c.r + c.g + c.b) / 3 < 80 ? 1 : 0;
  return dark;
}

TEST(IdentificationPicture, TheLineUpShowsTheCluesAndTheSuspectsUnderItsTitle) {
  for (const std::string language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    picturetest::MinigamePicture picture(language);
    support::MinigameWorld& world = picture.world();
    LineUpMinigameManager::attachedUI = &world.AddPanel(content::LineUpPanelContent::Build(world.canvas()));
    LineUpMinigameManager& step = content::LineUpStep::Build({}, &world.levelRoot());
    world.StartCase({&step});
    world.world().Step(40, kFrame);
    ASSERT_TRUE(picture.Save("lineup_" + language + ".png"));
    EXPECT_TRUE(picture.Shows("Canvas/LineUpMinigamePanel/Title/Text", kTitleWhite));
    EXPECT_TRUE(picture.Shows("Canvas/LineUpMinigamePanel/Hint/Text", kTitleWhite));
    for (int clue = 0; clue < 3; ++clue) {
      EXPECT_GT(DarkPixels(Pixels(picture, "Canvas/LineUpMinigamePanel/Clue" + std::to_string(clue) + "/Picture")), 0)
          << "the clue's ink outline on card " << clue;
    }
    for (int suspect = 0; suspect < 4; ++suspect) {
      EXPECT_GT(DarkPixels(Pixels(picture, "Canvas/LineUpMinigamePanel/Suspect" + std::to_string(suspect))), 0);
    }
  }
}

TEST(IdentificationPicture, ThePartnerTellsAClueWhosePartNotSeenIsADarkBand) {
  for (const std::string language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    picturetest::MinigamePicture picture(language);
    support::MinigameWorld& world = picture.world();
    WitnessMinigameManager::attachedUI = &world.AddPanel(content::WitnessPanelContent::Build(world.canvas()));
    content::WitnessStepParams params;
    params.type = WitnessType::Partner;
    params.witness = "people/partner-1";
    params.clues = {{"clues/watch", {true, true, false, true, true}}, {"clues/ring", {}}};
    WitnessMinigameManager& step = content::WitnessStep::Build(params, &world.levelRoot());
    world.StartCase({&step});
    auto& player = platform::GameObject::Create("AutoPlayer").AddComponent<WitnessAutoPlayer>();
    player.minigame = step;
    ASSERT_TRUE(world.world().StepUntil([&player] { return player.taps() == 1; }, 200, kFrame));
    world.world().Step(10, kFrame);
    ASSERT_TRUE(picture.Save("witness_partner_" + language + ".png"));
    EXPECT_TRUE(picture.Shows("Canvas/WitnessMinigamePanel/Title/Text", kTitleWhite));
    const std::string clue = "Canvas/WitnessMinigamePanel/Bubble/Clue/CluePart";
    // The watch's white dial lies in the middle band: a part not seen shows it half dark.
    const Color32 dial = CentrePixel(picture, clue + "Middle");
    EXPECT_LT(dial.r, 170);
    EXPECT_GT(dial.r, 80);
    EXPECT_LT(std::abs(dial.r - dial.b), 12) << "a grey band, not the picture's colours";
    EXPECT_GT(CentrePixel(picture, clue + "MiddleTop").r, dial.r + 40) << "the part seen above keeps its light";
    EXPECT_GT(DarkPixels(Pixels(picture, "Canvas/WitnessMinigamePanel/Witness")), 0) << "the partner is drawn";
  }
}

TEST(IdentificationPicture, TheModelAndTheCandidatesAreDrawnEachWithItsOwnPicture) {
  for (const std::string language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    picturetest::MinigamePicture picture(language);
    support::MinigameWorld& world = picture.world();
    ChoiceMinigameManager::attachedUI = &world.AddPanel(content::ChoicePanelContent::Build(world.canvas()));
    ChoiceMinigameManager& step = content::ChoiceStep::Build({}, &world.levelRoot());
    platform::Random::InitState(5);
    world.StartCase({&step});
    world.world().Step(40, kFrame);
    ASSERT_TRUE(picture.Save("choice_" + language + ".png"));
    EXPECT_TRUE(picture.Shows("Canvas/ChoiceMinigamePanel/Title/Text", kTitleWhite));
    const std::string match = "Canvas/ChoiceMinigamePanel/Choice" + std::to_string(step.trueIndex()) + "/Icon";
    const std::string other =
        "Canvas/ChoiceMinigamePanel/Choice" + std::to_string((step.trueIndex() + 1) % 4) + "/Icon";
    const int model = DarkPixels(Pixels(picture, "Canvas/ChoiceMinigamePanel/Model/Picture"));
    EXPECT_GT(model, 0);
    EXPECT_GT(DarkPixels(Pixels(picture, match)), 0);
    EXPECT_NE(Pixels(picture, match), Pixels(picture, other)) << "each candidate shows its own picture";
  }
}

}  // namespace
