// A case built by the content of a torn letter and a glass: the built-in players put the
// letter back together, then turn the glass until the fingerprint on it faces the close-up
// camera, through the finger alone. Between the steps the fader covers and uncovers the
// screen as its clips would; the close-up camera draws only while its step runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/minigames/puzzle/PuzzleStep.h"
#include "content/minigames/rotate/RotateStep.h"
#include "minigames/puzzle/PuzzleAutoPlayer.h"
#include "minigames/puzzle/PuzzleMinigameManager.h"
#include "minigames/puzzle/PuzzleMinigamePanel.h"
#include "minigames/rotate/RotateAutoPlayer.h"
#include "minigames/rotate/RotateMinigameManager.h"
#include "minigames/rotate/RotateMinigamePanel.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "support/MinigameWorld.h"

namespace {

bool Drawing(const platform::Camera* camera) {
  const std::vector<platform::Camera*> cameras = platform::Camera::allCameras();
  return std::find(cameras.begin(), cameras.end(), camera) != cameras.end();
}

TEST(PuzzleAndRotateCase, TheBuiltInPlayersMendTheLetterThenFindThePrintOnTheGlassAndSolveTheCase) {
  support::MinigameWorld world;
  PuzzleMinigameManager::attachedUI = &world.AddPanel(content::PuzzleStep::BuildPanel(world.canvas()));
  RotateMinigamePanel& rotatePanel = world.AddPanel(content::RotateStep::BuildPanel(world.canvas()));
  RotateMinigameManager::attachedUI = &rotatePanel;
  PuzzleMinigameManager& puzzle = content::PuzzleStep::Build({}, &world.levelRoot());
  RotateMinigameManager& rotate = content::RotateStep::Build({}, &world.levelRoot(), rotatePanel);
  platform::GameObject::Create("PuzzlePlayer").AddComponent<PuzzleAutoPlayer>().minigame = puzzle;
  platform::GameObject::Create("RotatePlayer").AddComponent<RotateAutoPlayer>().minigame = rotate;
  const platform::Camera* closeUp = rotate.m_Camera->GetComponent<platform::Camera>();
  Level& level = world.StartCase({&puzzle, &rotate});
  bool solved = false;
  Level::onLevelFinished->Add([&solved](bool win) { solved = win; });

  ASSERT_TRUE(world.world().StepUntil([&] { return !world.results.empty(); }, 1000));
  EXPECT_EQ(world.results, std::vector<bool>{true});
  EXPECT_FALSE(Drawing(closeUp)) << "the glass's step has not started";
  EXPECT_FALSE(rotate.founded());
  world.FinishFadeIn();
  world.FinishTransition();
  ASSERT_EQ(level.currentMinigameIndex(), 1);
  EXPECT_TRUE(rotatePanel.gameObject().activeSelf());
  EXPECT_FALSE(PuzzleMinigameManager::attachedUI->get()->gameObject().activeSelf());
  EXPECT_TRUE(Drawing(closeUp));

  ASSERT_TRUE(world.world().StepUntil([&] { return world.results.size() == 2; }, 1000));
  EXPECT_EQ(world.results, (std::vector<bool>{true, true}));
  world.FinishFadeIn();
  EXPECT_TRUE(solved);
}

}  // namespace
