// The built-in player reads the traces as they are drawn: it takes the one that swung the
// highest for the liar's and taps that suspect, or the other one when told to lose; after a
// second chance it watches and taps again; it keeps its finger off the screen while it fades.
#include "game/LoseRVPopup.h"
#include "minigames/lie_detector/LieDetectorAutoPlayer.h"
#include "platform/core/GameObject.h"
#include "tests/minigames/lie_detector/LieDetectorFixture.h"

namespace lietest {
namespace {

class LieDetectorAutoPlayerTest : public LieDetectorFixture {
 protected:
  LieDetectorAutoPlayer& AddPlayer(bool chooseGuilty) {
    auto& player = platform::GameObject::Create("AutoPlayer").AddComponent<LieDetectorAutoPlayer>();
    player.minigame = step;
    player.chooseGuilty = chooseGuilty;
    return player;
  }
  void PlayOut(LieDetectorAutoPlayer& player) {
    world().world().StepUntil([&player] { return player.done(); }, 600, kFrame);
    Run(2);
  }
};

TEST_F(LieDetectorAutoPlayerTest, ItFindsTheLiarByTheTracesOnEitherSide) {
  for (bool guiltyOnTheLeft : {true, false}) {
    SCOPED_TRACE(guiltyOnTheLeft ? "liar on the left" : "liar on the right");
    TearDown();
    SetUp();
    Start(guiltyOnTheLeft);
    LieDetectorAutoPlayer& player = AddPlayer(true);
    PlayOut(player);
    EXPECT_EQ(player.suspected(), guiltyOnTheLeft ? 0 : 1);
    EXPECT_EQ(world().results, std::vector<bool>{true});
  }
}

TEST_F(LieDetectorAutoPlayerTest, ToldToLoseItTapsTheInnocentThenWinsAfterTheSecondChance) {
  Start(false);
  LieDetectorAutoPlayer& player = AddPlayer(false);
  PlayOut(player);
  ASSERT_EQ(world().results, std::vector<bool>{false});

  Level::minigameFinished = false;
  LoseRVPopup::onSecondChanceGranted->Invoke();
  player.Restart(true);
  PlayOut(player);
  EXPECT_EQ(world().results, (std::vector<bool>{false, true}));
}

TEST_F(LieDetectorAutoPlayerTest, ItWaitsForTheFadeToEndBeforeWatching) {
  Start(true);
  LieDetectorAutoPlayer& player = AddPlayer(true);
  world().StartFade();
  Run(400);
  EXPECT_FALSE(player.done());
  EXPECT_EQ(player.suspected(), -1);
  world().EndFade();
  PlayOut(player);
  EXPECT_EQ(world().results, std::vector<bool>{true});
}

}  // namespace
}  // namespace lietest
