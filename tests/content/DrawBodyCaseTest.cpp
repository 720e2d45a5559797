// A case built by the content whose second step is the body's outline: the built-in players
// dust the fingerprint, then trace the outline, through the finger alone. Between the steps
// the fader covers and uncovers the screen as its clips would.
#include <gtest/gtest.h>

#include <vector>

#include "content/minigames/draw/DrawStep.h"
#include "content/minigames/reveal_brush/RevealBrushStep.h"
#include "game/InputManager.h"
#include "minigames/draw/DrawAutoPlayer.h"
#include "minigames/draw/DrawMinigameManager.h"
#include "minigames/draw/DrawMinigamePanel.h"
#include "minigames/reveal_brush/RevealBrushAutoPlayer.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"
#include "platform/core/GameObject.h"
#include "support/MinigameWorld.h"

namespace {

TEST(DrawBodyCase, TheBuiltInPlayersDustTheTraceThenTraceTheBodyAndSolveTheCase) {
  support::MinigameWorld world;
  RevealBrushMinigameManager::attachedUI = &world.AddPanel(content::RevealBrushStep::BuildPanel(world.canvas()));
  DrawMinigamePanel& drawPanel = world.AddPanel(content::DrawStep::BuildPanel(world.canvas()));
  DrawMinigameManager::attachedUI = &drawPanel;
  content::RevealBrushStepParams brush;
  brush.traces = {{"fingerprint_02", {-0.5f, 1.0f}}};
  RevealBrushMinigameManager& reveal = content::RevealBrushStep::Build(brush, &world.levelRoot(), {0.0f, 0.0f});
  DrawMinigameManager& draw = content::DrawStep::Build({}, &world.levelRoot());
  platform::GameObject::Create("AutoPlayer").AddComponent<DrawAutoPlayer>().minigame = draw;
  Level& level = world.StartCase({&reveal, &draw});
  bool solved = false;
  Level::onLevelFinished->Add([&solved](bool win) { solved = win; });

  RevealBrushAutoPlayer brushing(reveal);
  for (int frame = 0; brushing.Play(world.input()) && frame < 2000; ++frame) world.world().Step();
  world.world().StepSeconds(1.0);
  ASSERT_EQ(world.results, std::vector<bool>{true});
  // The draw player waits: its step has not started.
  EXPECT_FALSE(draw.isInitialized());
  EXPECT_FALSE(InputManager::isMoving());
  world.FinishFadeIn();
  world.FinishTransition();
  ASSERT_EQ(level.currentMinigameIndex(), 1);
  EXPECT_TRUE(drawPanel.gameObject().activeSelf());
  EXPECT_FALSE(RevealBrushMinigameManager::attachedUI->get()->gameObject().activeSelf());

  ASSERT_TRUE(world.world().StepUntil([&] { return draw.complete(); }, 600));
  world.world().StepSeconds(1.6);
  ASSERT_EQ(world.results, (std::vector<bool>{true, true}));
  world.FinishFadeIn();
  world.FinishTransition();
  EXPECT_TRUE(solved);
}

}  // namespace
