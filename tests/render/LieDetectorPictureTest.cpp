// The lie detector drawn as the phone shows it, during the liar's first spike: both suspects
// above their polygraphs, the liar's trace red and tall, the innocent's green and low, the
// pens on the traces, the title and the hint (pictures/lie_detector_en.png, ..._zh.png).
#include <gtest/gtest.h>

#include <string>

#include "content/minigames/lie_detector/LieDetectorStep.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigameManager.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigamePanel.h"
#include "tests/render/MinigamePicture.h"

namespace {

using platform::Color32;

constexpr Color32 kTitleWhite{255, 255, 255, 255};

bool Red(Color32 c) { return c.r > 200 && c.g < 90 && c.b < 90; }
bool Green(Color32 c) { return c.g > 200 && c.r < 90 && c.b < 90; }

// How many pixels of the colour lie on the polygraph's paper, in a band around its middle
// line `halfHeight` high either side.
template <class Test>
int PaperPixels(const picturetest::MinigamePicture& picture, const LieDetectorBehaviour& polygraph, float halfHeight,
                Test test) {
  const glm::vec3 emitter = polygraph.m_particleSystem->transform().position();
  int count = 0;
  for (float x = emitter.x - 1.2f; x <= emitter.x; x += 0.01f) {
    for (float y = emitter.y - halfHeight; y <= emitter.y + halfHeight; y += 0.01f) {
      if (test(picture.At({x, y, 0.0f}))) ++count;
    }
  }
  return count;
}

TEST(LieDetectorPicture, TheLiarsTraceSpikesRedWhileTheInnocentsStaysLowAndGreen) {
  for (const std::string language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    picturetest::MinigamePicture picture(language);
    support::MinigameWorld& world = picture.world();
    content::LieDetectorStepParams params;
    params.leftSuspect = "vilain-17";
    params.rightSuspect = "vilain-42";
    params.isLeftSuspect = false;
    LieDetectorCulpritMinigameManager::attachedUI =
        &world.AddPanel(content::LieDetectorStep::BuildPanel(world.canvas()));
    LieDetectorCulpritMinigameManager& step = content::LieDetectorStep::Build(params, &world.levelRoot());
    world.StartCase({&step});
    world.world().StepSeconds(3.2, 1.0 / 30.0);
    ASSERT_TRUE(picture.Save("lie_detector_" + language + ".png"));
    const LieDetectorBehaviour& innocent = *step.m_detectors[0];
    const LieDetectorBehaviour& liar = *step.m_detectors[1];
    EXPECT_GT(PaperPixels(picture, liar, 0.4f, Red), 200);
    EXPECT_EQ(PaperPixels(picture, innocent, 0.5f, Red), 0);
    EXPECT_GT(PaperPixels(picture, innocent, 0.2f, Green), 200);
    // Away from its middle line the innocent's paper holds no trace: its swing is small.
    int far = 0;
    for (float y : {0.25f, 0.35f, -0.25f}) {
      for (float x = -0.9f; x <= 0.0f; x += 0.01f) {
        const glm::vec3 at = innocent.m_particleSystem->transform().position() + glm::vec3(x, y, 0.0f);
        if (Green(picture.At(at))) ++far;
      }
    }
    EXPECT_EQ(far, 0);
    EXPECT_TRUE(picture.Shows("Canvas/LieDetectorCulpritMinigamePanel/Title/Text", kTitleWhite));
    EXPECT_TRUE(picture.Shows("Canvas/LieDetectorCulpritMinigamePanel/Hint/Text", kTitleWhite));
  }
}

}  // namespace
