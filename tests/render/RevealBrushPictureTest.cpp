// The reveal brush step drawn as the phone shows it, while the built-in player brushes: the
// first fingerprint shows on the card, the second is still being dusted, and the title bar
// reads in the player's language (pictures/reveal_brush_en.png, _zh.png).
#include <gtest/gtest.h>

#include <string>

#include "content/minigames/reveal_brush/RevealBrushStep.h"
#include "minigames/reveal_brush/RevealBrushAutoPlayer.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"
#include "tests/render/MinigamePicture.h"

namespace {

using platform::Color32;

TEST(RevealBrushPicture, TheFirstPrintShowsOnTheCardWhileTheSecondIsStillHidden) {
  for (const std::string language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    picturetest::MinigamePicture picture(language);
    support::MinigameWorld& world = picture.world();
    content::RevealBrushStepParams params;
    params.traces = {{"fingerprint_03", {-1.0f, 1.3f}}, {"fingerprint_06", {1.0f, -1.0f}}};
    RevealBrushMinigameManager::attachedUI = &content::RevealBrushStep::BuildPanel(world.canvas());
    RevealBrushMinigameManager& step = content::RevealBrushStep::Build(params, &world.levelRoot(), {0.0f, 0.0f});
    world.StartCase({&step});
    RevealBrushAutoPlayer player(step);
    for (int frame = 0; frame < 78; ++frame) {
      player.Play(world.input());
      world.world().Step(1, 1.0 / 30.0);
    }
    ASSERT_EQ(step.collectedCount(), 1);
    ASSERT_TRUE(picture.Save("reveal_brush_" + language + ".png"));
    const Color32 card = picture.At({0.0f, 2.6f, 0.0f});  // the card's blank top
    EXPECT_NE(picture.At({-1.0f, 1.3f, 0.0f}), card) << "the revealed print is drawn";
    EXPECT_TRUE(picture.Shows("Canvas/RevealBrushMinigamePanel/TitleBar/Title", Color32{255, 255, 255, 255}))
        << "the title is written on its bar";
  }
}

}  // namespace
