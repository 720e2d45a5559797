// The analyse DNA step played through the finger: the built-in player matches recipes and
// wins; the win's sequence (marks fading, liquids fading from 1 s to 2.5 s, the face at
// 2.5 s, the result at 3.5 s); the retry emptying the tube; input ignored during a fade; a
// second chance after a loss starting from an empty tube.
#include "game/LoseRVPopup.h"
#include "minigames/analyse_dna/AnalyseDNAAutoPlayer.h"
#include "platform/core/Log.h"
#include "tests/minigames/analyse_dna/AnalyseDNAFixture.h"

namespace dnatest {
namespace {

// Plays whole steps from the first drop to the reported result. Player adds a component that
// presses the buttons by itself as frames pass, and PlayUntilMatched runs frames until the level
// is marked finished; the result follows 3.5 s later in world().results. A loss is made by calling
// Finish directly, and the second chance by invoking its event. The checks read through dna, which
// must point at the step being played.
class AnalyseDNAStepTest : public AnalyseDNAFixture {
 protected:
  AnalyseDNAAutoPlayer& Player(AnalyseDNAMinigameManager& step, bool spoilFirst = false) {
    auto& player = platform::GameObject::Create("AutoPlayer").AddComponent<AnalyseDNAAutoPlayer>();
    player.minigame = step;
    player.spoilFirst = spoilFirst;
    return player;
  }
  // Frames until every mark is right; false when that never came.
  bool PlayUntilMatched(int maxFrames = 6000) {
    // At 60 frames a second the default limit is 100 s of play.
    return world().world().StepUntil([this] { return *Level::minigameFinished; }, maxFrames);
  }
  bool AllFine() const {
    for (int i = 0; i < 3; ++i) {
      if (!mark(i).isFine) return false;
    }
    return true;
  }
  float alpha() { return dna->m_metaballRenderer->alpha(); }
  bool faceShown() { return Panel().m_revealAnimator->gameObject().activeSelf(); }
};

TEST_F(AnalyseDNAStepTest, TheBuiltInPlayerMatchesEachRecipeAndWins) {
  const std::array<float, 3> recipes[] = {{0.25f, 0.5f, 0.8f}, {0.15f, 0.6f, 0.7f}, {0.4f, 0.5f, 0.95f}};
  for (const auto& recipe : recipes) {
    SCOPED_TRACE(testing::Message() << recipe[0] << " " << recipe[1] << " " << recipe[2]);
    // The world is rebuilt by hand for each recipe. The test framework has already called SetUp
    // once and will call TearDown at the end, so the calls stay paired.
    TearDown();
    SetUp();
    content::AnalyseDNAStepRecord record;
    record.recipe = recipe;
    AnalyseDNAMinigameManager& step = StartDNA(record);
    AnalyseDNAAutoPlayer& player = Player(step);
    ASSERT_TRUE(PlayUntilMatched());
    EXPECT_TRUE(AllFine());
    for (int i = 0; i < 3; ++i) {
      // Recipe values are cumulative tops, so layer 1 is compared with the sum of layers 0 and 1,
      // and layer 2 with the sum of all three.
      const float poured = target(0) + (i > 0 ? target(1) : 0.0f) + (i > 1 ? target(2) : 0.0f);
      EXPECT_GE(poured, recipe[static_cast<size_t>(i)]) << "layer " << i;
    }
    // A loose lower bound: even the lowest top, 0.7, needs (0.7 - 0.04) / 0.0075 = 88 drops.
    EXPECT_GT(player.presses(), 50);
    Seconds(3.6);
    EXPECT_EQ(world().results, std::vector<bool>{true});
    EXPECT_EQ(step.GetMinigameType(), "AnalyseDNA");
  }
}

TEST_F(AnalyseDNAStepTest, TheWinComesInTheFrameTheLastMarkIsRightWhileDropsStillFall) {
  StartDNA();
  Player(*dna);
  bool wonAtOnce = false;
  // Stepped one frame at a time so that the marks and the finished flag are read in the same
  // frame. If the flag came first, the loop would end with wonAtOnce still false.
  for (int frame = 0; frame < 6000 && !*Level::minigameFinished; ++frame) {
    Step();
    if (AllFine()) {
      wonAtOnce = *Level::minigameFinished;
      break;
    }
  }
  EXPECT_TRUE(wonAtOnce);
  EXPECT_GT(liveDrops(), 0) << "the player's last drops are still falling";
}

TEST_F(AnalyseDNAStepTest, TheWinFadesTheMarksAndTheLiquidsShowsTheDNAThenTheFaceAndEndsAfter3AndAHalfSeconds) {
  StartDNA();
  Player(*dna);
  ASSERT_TRUE(PlayUntilMatched());
  LiquidBar* fullLine = platform::GameObject::Find("Level/AnalyseDNAMinigame/Tube/FullLine")->GetComponent<LiquidBar>();
  ASSERT_NE(fullLine, nullptr);
  // Made right like the three marks, so its unchanged colour further down shows that being right
  // is not enough to make a bar fade.
  fullLine->isFine = true;  // a safeguard takes no notice
  const platform::Color fullLineColor = fullLine->m_renderer->color;
  EXPECT_TRUE(dna->m_DNAgameobject->gameObject().activeSelf());
  EXPECT_EQ(dna->m_DNAgameobject->m_spriteRenderer->sprite, dna->m_DNASprite);
  EXPECT_TRUE(AudioMrg::instance()->IsPlaying("shaking"));
  Step();
  EXPECT_TRUE(dna->m_tubeAnimator->GetCurrentAnimatorStateInfo(0).IsName("Shake"));
  Seconds(0.9);
  EXPECT_FLOAT_EQ(alpha(), 1.0f) << "the liquids wait a second";
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(mark(i).isFinished());
  Seconds(0.25);  // 1.2 s: the marks are fading, the safeguard is not
  EXPECT_LT(mark(0).m_renderer->color.a, 1.0f);
  Seconds(0.55);  // 1.75 s in: half way through the liquids' fade
  // One frame moves the alpha by about 0.011 (1/60 s of a 1.5 s fade), so the margin allows for a
  // few frames either way.
  EXPECT_NEAR(alpha(), 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(mark(0).m_renderer->color.a, 0.0f);
  EXPECT_EQ(fullLine->m_renderer->color, fullLineColor);
  EXPECT_FALSE(faceShown());
  Seconds(0.7);  // 2.45 s
  EXPECT_FALSE(faceShown());
  Seconds(0.1);  // 2.55 s
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
  EXPECT_TRUE(faceShown());
  EXPECT_EQ(Panel().m_revealImage->sprite, dna->m_revealFaceSprite);
  EXPECT_TRUE(world().results.empty());
  Seconds(0.9);  // 3.45 s
  EXPECT_TRUE(world().results.empty());
  Seconds(0.1);
  EXPECT_EQ(world().results, std::vector<bool>{true});
}

TEST_F(AnalyseDNAStepTest, RetryEmptiesTheTubeOnceTheDropsAreGoneAndIgnoresPressesMeanwhile) {
  StartDNA();
  int emptied = 0;
  AnalyseDNAMinigameManager::onEmptyingFinished->AddFor(dna, [&emptied] { ++emptied; });
  Pour(1, 6);
  // Leaves one drop in the air, which the emptying has to wait for.
  Press(2);
  ASSERT_EQ(liveDrops(), 1);
  PressRetry();
  EXPECT_TRUE(Panel().isEmptying());
  Step();
  EXPECT_TRUE(dna->m_tubeAnimator->GetCurrentAnimatorStateInfo(0).IsName("Emptying"));
  // Longer than the tenth of a second between drops, so the press that follows is refused because
  // of the emptying and not because the dropper is not ready.
  Seconds(0.15);
  Press(0);
  PressRetry();
  EXPECT_EQ(liveDrops(), 1) << "no drop poured while emptying";
  // The drop lands; half a second after it is gone the tube is back to its base layer.
  ASSERT_TRUE(world().world().StepUntil([this] { return liveDrops() == 0; }, 120));
  // Together with the 0.1 s below, this brackets the half second: still full at 0.45 s, empty at
  // 0.55 s.
  Seconds(0.45);
  EXPECT_GT(target(1), 0.0f);
  EXPECT_TRUE(Panel().isEmptying());
  Seconds(0.1);
  EXPECT_FALSE(Panel().isEmptying());
  EXPECT_EQ(emptied, 1) << "the retry pressed while emptying did nothing";
  const float base[] = {AnalyseDNAMinigameManager::kBaseLayer, 0.0f, 0.0f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(target(i), base[i]);
    EXPECT_FLOAT_EQ(shown(i), base[i]);
    EXPECT_FLOAT_EQ(layerHeight(i), AnalyseDNAMinigameManager::kBaseLayer);  // cumulative tops
  }
  Step(6);
  Press(0);
  EXPECT_EQ(liveDrops(), 1) << "the emptied tube takes drops again";
}

TEST_F(AnalyseDNAStepTest, PressesDuringAFadeDoNothing) {
  StartDNA();
  Seconds(0.5);
  world().StartFade();
  Press(0);
  PressRetry();
  EXPECT_EQ(liveDrops(), 0);
  EXPECT_FALSE(Panel().isEmptying());
  world().EndFade();
  // The same press works as soon as the fade is over, so it was the fade that held it back.
  Press(0);
  EXPECT_EQ(liveDrops(), 1);
  Step(6);
  PressRetry();
  EXPECT_TRUE(Panel().isEmptying());
}

TEST_F(AnalyseDNAStepTest, AFullTubeTakesNoMoreDropsAndAfterALossTheSecondChanceStartsFromAnEmptyTube) {
  StartDNA();
  AnalyseDNAAutoPlayer& player = Player(*dna, true);
  ASSERT_TRUE(world().world().StepUntil([this] { return dna->isFull(); }, 20000));
  player.SetEnabled(false);
  // Lets the drops already in the air land; otherwise the height read next could still grow
  // without the press being tested.
  Seconds(0.6);
  const float full = target(0);
  Press(0);
  Seconds(0.5);
  EXPECT_EQ(target(0), full);
  EXPECT_FALSE(*Level::minigameFinished) << "a full tube that misses the recipe does not end the step";

  // The step reported a loss; the second-chance video was watched.
  dna->Finish(false, 0.0f);
  Step();
  ASSERT_EQ(world().results, std::vector<bool>{false});
  Press(0);
  PressRetry();
  EXPECT_FALSE(Panel().isEmptying()) << "the step has its result";
  LoseRVPopup::onSecondChanceGranted->Invoke();
  EXPECT_FALSE(*Level::minigameFinished);
  EXPECT_TRUE(Panel().isEmptying());
  ASSERT_TRUE(world().world().StepUntil([this] { return !Panel().isEmptying(); }, 200));
  EXPECT_FLOAT_EQ(target(0), AnalyseDNAMinigameManager::kBaseLayer);
  // A second player, this time without spoilFirst. The first one stays disabled, so the two never
  // press against each other.
  Player(*dna);
  ASSERT_TRUE(PlayUntilMatched());
  Seconds(3.6);
  EXPECT_EQ(world().results, (std::vector<bool>{false, true}));
}

TEST_F(AnalyseDNAStepTest, OnlyTheStepBeingPlayedHearsThePanelAndTheSecondChance) {
  AnalyseDNAMinigameManager& first = BuildStep();
  auto& second = BuildStep();
  dna = &first;
  world().StartCase({&first, &second});
  Player(first);
  ASSERT_TRUE(PlayUntilMatched());
  // The first step has to report its win, then the fade in and the transition have to end, before
  // the second step becomes active.
  Seconds(3.6);
  world().FinishFadeIn();
  Step();
  world().FinishTransition();
  Step();
  ASSERT_TRUE(second.gameObject().activeInHierarchy());
  ASSERT_FALSE(first.gameObject().activeInHierarchy());
  const std::array<float, 3> won = first.targetLiquidHeights();

  // From here on liveDrops and target describe the second step; the first is read directly.
  dna = &second;
  int emptied = 0;
  AnalyseDNAMinigameManager::onEmptyingFinished->AddFor(&second, [&emptied] { ++emptied; });
  Seconds(0.5);
  Press(2);
  EXPECT_EQ(liveDrops(), 1);
  EXPECT_EQ(first.m_spawnerTransform->childCount(), 0);
  second.Finish(false, 0.0f);
  Step();
  LoseRVPopup::onSecondChanceGranted->Invoke();
  Seconds(1.2);
  EXPECT_EQ(first.targetLiquidHeights(), won) << "the step won before is left alone";
  EXPECT_FALSE(Panel().isEmptying());
  EXPECT_FLOAT_EQ(target(2), 0.0f) << "the step being played was emptied";
  // The event is shared by all steps, so a count of one also shows that the step won earlier did
  // not empty itself along with this one.
  EXPECT_EQ(emptied, 1);
}

}  // namespace
}  // namespace dnatest
