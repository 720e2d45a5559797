// Pouring through the liquids' buttons: one drop per press at most every tenth of a second,
// the layer rising once the drop has fallen (the fuller the tube, the sooner), the marks
// judged on what has been poured, and a full tube taking no more.
#include "platform/render/Material.h"
#include "tests/minigames/analyse_dna/AnalyseDNAFixture.h"

namespace dnatest {
namespace {

class AnalyseDNAPouringTest : public AnalyseDNAFixture {};

TEST_F(AnalyseDNAPouringTest, APressInTheFirstTenthOfASecondPoursNothing) {
  StartDNA();
  Press(0);  // the click lands in the second frame, 1/30 s in
  EXPECT_EQ(liveDrops(), 0);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(target(0), AnalyseDNAMinigameManager::kBaseLayer);

  Press(0);
  EXPECT_EQ(liveDrops(), 1);
  EXPECT_EQ(dna->m_spawnerTransform->GetChild(0)->gameObject().tag, "Liquid0");
  EXPECT_TRUE(AudioMrg::instance()->IsPlaying("driping"));
  Seconds(0.4);
  EXPECT_FLOAT_EQ(target(0), AnalyseDNAMinigameManager::kBaseLayer + AnalyseDNAMinigameManager::kDropHeight);
}

TEST_F(AnalyseDNAPouringTest, OfTwoColoursPressedWithinATenthOfASecondOnlyTheFirstDrops) {
  StartDNA();
  Seconds(0.5);
  Press(1);
  Press(2);  // 1/30 s later
  EXPECT_EQ(liveDrops(), 1);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(target(1), AnalyseDNAMinigameManager::kDropHeight);
  EXPECT_FLOAT_EQ(target(2), 0.0f);
  Press(2);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(target(2), AnalyseDNAMinigameManager::kDropHeight);
}

// The layer rises when the drop has fallen: 0.35 s into an empty tube, less the fuller it is.
TEST_F(AnalyseDNAPouringTest, TheLayerRisesOnceTheDropHasFallenSoonerInAFullerTube) {
  struct Case {
    int dropsBefore;
    double notYet;
    double done;
  };
  // 0.04 poured: 0.336 s; 0.04 + 60 drops (0.49): 0.1785 s.
  const Case cases[] = {{0, 0.32, 0.35}, {60, 0.16, 0.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dropsBefore);
    TearDown();
    SetUp();
    StartDNA();
    Seconds(0.2);
    Pour(1, c.dropsBefore);
    const float before = target(0);
    world().finger().Down(Centre(*Panel().m_colorsButtons[0]));
    Step();
    world().finger().Up(Centre(*Panel().m_colorsButtons[0]));
    world().world().Step(1, 0.001);  // the click: the drop starts its fall now
    ASSERT_EQ(liveDrops(), 1);
    world().world().StepSeconds(c.notYet, 0.002);
    EXPECT_FLOAT_EQ(target(0), before);
    world().world().StepSeconds(c.done - c.notYet, 0.002);
    EXPECT_FLOAT_EQ(target(0), before + AnalyseDNAMinigameManager::kDropHeight);
  }
}

// Layer 0 of a recipe ending at 0.2: from the base 0.04, drop 22 brings it to 0.205 and
// drop 34 to 0.295, the last inside the tenth above the mark.
TEST_F(AnalyseDNAPouringTest, AMarkIsGreenWhileItsLayerEndsFromItsHeightToATenthAbove) {
  content::AnalyseDNAStepRecord record;
  record.recipe = {0.2f, 0.5f, 0.8f};
  StartDNA(record);
  Seconds(0.2);
  std::vector<int> greenAfter;
  for (int drop = 1; drop <= 36; ++drop) {
    Pour(0, 1);
    if (mark(0).isFine) greenAfter.push_back(drop);
    EXPECT_EQ(mark(0).m_renderer->color, mark(0).isFine ? LiquidBar::kFineColor : mark(0).baseColor()) << drop;
    EXPECT_EQ(mark(0).m_fineSign->enabled(), mark(0).isFine) << drop;
  }
  ASSERT_FALSE(greenAfter.empty());
  EXPECT_EQ(greenAfter.front(), 22);
  EXPECT_EQ(greenAfter.back(), 34);
  EXPECT_EQ(greenAfter.size(), 13u);
}

// Recipe 0.2, 0.5, 0.8: layer 1's band is 0.3 thick and must end from 0.5 to 0.6.
TEST_F(AnalyseDNAPouringTest, ALayerIsRightOnlyWhenBothItsThicknessAndItsTopAreRight) {
  content::AnalyseDNAStepRecord record;
  record.recipe = {0.2f, 0.5f, 0.8f};
  StartDNA(record);
  Seconds(0.2);
  Pour(0, 8);  // layer 0 at 0.1
  Pour(1, 36);
  EXPECT_NEAR(target(1), 0.27f, 1e-4);  // thick enough, but ending at 0.37
  EXPECT_FALSE(mark(1).isFine);
  Pour(1, 24);
  EXPECT_NEAR(target(0) + target(1), 0.55f, 1e-4);  // ending by its mark, but 0.45 thick
  EXPECT_FALSE(mark(1).isFine);
}

// A mark judges what has been poured: it turns green before the eased liquid shows there,
// whether its layer's top has just reached the mark or its thickness has just become right.
TEST_F(AnalyseDNAPouringTest, AMarkTurnsGreenBeforeTheLiquidVisiblyReachesIt) {
  struct Case {
    const char* name;
    int layer;
    int layer0Drops;  // poured first
    int ownDrops;     // then, of the layer: one drop short
    float bound;      // what the poured layer just passes, shown not yet
  };
  // Recipe 0.2, 0.5, 0.8. Layer 0 ends at its mark at 0.2; layer 1, over a layer 0 ending
  // at 0.31, ends past its mark from 0.19 thick but must be 0.2 thick.
  const Case cases[] = {{"top", 0, 21, 0, 0.2f}, {"thickness", 1, 36, 26, 0.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    content::AnalyseDNAStepRecord record;
    record.recipe = {0.2f, 0.5f, 0.8f};
    StartDNA(record);
    Seconds(0.2);
    Pour(0, c.layer0Drops);
    Pour(c.layer, c.ownDrops);
    Seconds(1.0);
    ASSERT_FALSE(mark(c.layer).isFine);
    Press(c.layer);
    ASSERT_TRUE(world().world().StepUntil([&] { return mark(c.layer).isFine; }, 60));
    const float shownTop = c.layer == 0 ? shown(0) : shown(1);
    EXPECT_LT(shownTop, c.bound);
    Step();
    EXPECT_EQ(mark(c.layer).m_renderer->color, LiquidBar::kFineColor);
    Seconds(1.0);
    EXPECT_NEAR(layerHeight(c.layer), target(0) + (c.layer == 1 ? target(1) : 0.0f), 1e-4);
  }
}

TEST_F(AnalyseDNAPouringTest, EachLayerIsDrawnFromTheBottomUpToItsEasedCumulativeHeight) {
  StartDNA();
  Seconds(0.2);
  Pour(0, 4);
  Pour(2, 6);
  Seconds(1.0);
  EXPECT_NEAR(layerHeight(0), target(0), 1e-4);
  EXPECT_NEAR(layerHeight(1), target(0), 1e-4);
  EXPECT_NEAR(layerHeight(2), target(0) + target(2), 1e-4);
  // One frame of easing covers ten times the frame's share of the way left.
  Press(1);
  ASSERT_TRUE(world().world().StepUntil([this] { return target(1) > 0.0f; }, 60));
  const float before = shown(1);
  world().world().Step(1, 0.05);
  EXPECT_NEAR(shown(1), before + (target(1) - before) * 0.5f, 1e-5);
}

}  // namespace
}  // namespace dnatest
