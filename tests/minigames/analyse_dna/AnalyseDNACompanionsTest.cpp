// The step's companions on their own: the screen set up from the recipe, the marks placed on
// the tube wherever the step lies, the drain, the DNA print's fade and the randomised pauses.
#include "minigames/analyse_dna/AnimationPauseRandomizer.h"
#include "minigames/analyse_dna/LiquidLayerSymbol.h"
#include "platform/core/FindObjects.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tests/minigames/analyse_dna/AnalyseDNAFixture.h"

namespace dnatest {
namespace {

// Checks the parts around the pouring: the panel's bands and bars, the layer symbols, the marks,
// the drain, the print's fade and the pausing animation. Each test starts a one-step case with the
// fixture's StartDNA, moves time on and compares what the parts show with the recipe, the tube's
// edges or a known delay. The fixture's helpers read through dna, so they work only after
// StartDNA.
class AnalyseDNACompanionsTest : public AnalyseDNAFixture {};

TEST_F(AnalyseDNACompanionsTest, TheScreenShowsTheRecipeAsStackedBandsAndOpensItsBarsOneAfterAnother) {
  content::AnalyseDNAStepRecord record;
  record.recipe = {0.2f, 0.45f, 0.9f};
  StartDNA(record);
  AnalyseDNAMinigamePanel& panel = Panel();
  const float column = panel.m_liquidImagesContainer->rect().height;
  ASSERT_GT(column, 0.0f);
  const float tops[] = {0.2f, 0.45f, 0.9f};
  float bottom = 0.0f;
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const platform::RectTransform& band = *panel.m_liquidImagesRectT[i];
    EXPECT_NEAR(band.anchoredPosition().y, bottom, 1e-3);
    // Recipe values are the bands' tops, not their thicknesses. The middle band starts at 0.2 of
    // the column and is 0.45 - 0.2 = 0.25 of it tall.
    EXPECT_NEAR(band.sizeDelta().y, column * tops[i] - bottom, 1e-3);
    bottom = column * tops[i];
    EXPECT_EQ(panel.m_liquidImages[i]->color, dna->m_levelColors[i]);
    EXPECT_EQ(panel.m_colorsButtonsInnerImage[i]->color, dna->m_levelColors[i]);
  }
  EXPECT_FALSE(panel.m_revealAnimator->gameObject().activeSelf());
  EXPECT_FALSE(*Level::minigameFinished);
  ASSERT_EQ(panel.m_sizeLerps.size(), 2u);
  EXPECT_EQ(panel.m_sizeLerps[0]->currentIndex(), 1);
  EXPECT_NE(panel.m_sizeLerps[1]->currentIndex(), 1);
  world().world().StepSeconds(0.11);
  EXPECT_EQ(panel.m_sizeLerps[1]->currentIndex(), 1);
}

TEST_F(AnalyseDNACompanionsTest, ALayersSymbolSitsInTheMiddleOfItsLayerOnceItIsThickEnough) {
  StartDNA();
  Seconds(0.2);
  const auto symbols = platform::FindObjectsOfType<LiquidLayerSymbol>();
  const LiquidLayerSymbol* middle = nullptr;
  for (const LiquidLayerSymbol* s : symbols) {
    // The symbol is picked by the renderer it belongs to, so the order in which the search returns
    // the symbols does not matter.
    if (s->m_layer.get() == dna->m_liquidRenderers[1].get()) middle = s;
  }
  ASSERT_NE(middle, nullptr);
  Step();
  EXPECT_FALSE(middle->m_sign->enabled()) << "no layer 1 yet";
  // At 0.0075 a drop, twelve drops make layer 1 0.09 thick above the base of 0.04. Its middle is
  // then (0.04 + 0.04 + 0.09) / 2 = 0.085 of the way up the tube.
  Pour(1, 12);
  // The expected place is worked out from the poured heights, so the eased liquid needs this time
  // to catch up with them.
  Seconds(1.0);
  EXPECT_TRUE(middle->m_sign->enabled());
  const float bottom = dna->m_bottomEdge->position().y;
  const float top = dna->m_topEdge->position().y;
  const float expected = bottom + (top - bottom) * (target(0) + target(0) + target(1)) / 2.0f;
  EXPECT_NEAR(middle->transform().position().y, expected, 1e-3);
}

TEST_F(AnalyseDNACompanionsTest, StartingPlacesTheMarksOnTheTubeAndTheLiquidsInTheirChannels) {
  content::AnalyseDNAStepRecord record;
  record.recipe = {0.3f, 0.6f, 0.9f};
  world().levelRoot().SetPosition({10.0f, 0.0f, 0.0f});  // the step is not at the world's origin
  StartDNA(record);
  const float bottom = dna->m_bottomEdge->position().y;
  const float top = dna->m_topEdge->position().y;
  const float tubeX = dna->m_bottomEdge->position().x;
  ASSERT_NEAR(tubeX, 10.0f + content::AnalyseDNAStep::kTubeCentre.x, 1e-4);
  const platform::Color masks[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const glm::vec3 at = mark(i).transform().position();
    EXPECT_NEAR(at.y, bottom + (top - bottom) * record.recipe[static_cast<size_t>(i)], 1e-4);
    EXPECT_NEAR(at.x, tubeX, 1e-4);
    // Each liquid is drawn in a pure red, green or blue that tells the layers apart; the colour of
    // the recipe's level sits in the composite material checked below.
    EXPECT_EQ(dna->m_liquidRenderers[static_cast<size_t>(i)]->material().color(), masks[i]);
    // These are the starting values. Once the layers are drawn by their cumulative tops, an empty
    // layer 1 or 2 reads the base height instead of 0.
    EXPECT_FLOAT_EQ(layerHeight(i), i == 0 ? AnalyseDNAMinigameManager::kBaseLayer : 0.0f);
  }
  platform::Material& composite = dna->m_metaballRenderer->GetComponent<platform::MeshRenderer>()->material();
  EXPECT_EQ(composite.GetColor("_Color1"), dna->m_levelColors[1]);
}

TEST_F(AnalyseDNACompanionsTest, ADropFallsUnderGravityUntilTheDrainTakesIt) {
  StartDNA();
  Seconds(0.2);
  Press(2);
  ASSERT_EQ(liveDrops(), 1);
  // Drops are children of the spawner, which is also how liveDrops counts them. This reference
  // must not be used after the wait below, which ends when the drop is gone.
  platform::Transform& drop = *dna->m_spawnerTransform->GetChild(0);
  const float start = drop.position().y;
  Step(6);
  ASSERT_EQ(liveDrops(), 1);
  const float later = drop.position().y;
  EXPECT_LT(later, start - 0.5f);
  EXPECT_EQ(drop.gameObject().GetComponent<platform::MaterialRenderer>()->material().color(),
            platform::Color(0, 0, 1, 1));
  ASSERT_TRUE(world().world().StepUntil([this] { return liveDrops() == 0; }, 60));

  // Anything else that falls in goes too.
  auto& crumb = platform::GameObject::Create("Crumb", &world().levelRoot());
  crumb.transform().SetPosition(dna->m_spawnerTransform->position());
  crumb.AddComponent<platform::Rigidbody2D>();
  crumb.AddComponent<platform::BoxCollider2D>().size = {0.1f, 0.1f};
  // The crumb hangs under the level and not under the spawner, so liveDrops does not count it; the
  // Ref tests false once the object is destroyed.
  const platform::Ref<platform::GameObject> watched(crumb);
  ASSERT_TRUE(world().world().StepUntil([&watched] { return !watched; }, 120));
}

TEST_F(AnalyseDNACompanionsTest, TheDNAPrintFadesToWhiteFromHalfASecondAfterItAppears) {
  StartDNA();
  DNAToReveal& print = *dna->m_DNAgameobject;
  const platform::Color start = print.m_spriteRenderer->color;
  ASSERT_LT(start.a, 0.5f);
  print.gameObject().SetActive(true);
  // The fade runs from 0.5 s to 1.5 s, and the checks fall at 0.45, 1.0 and 1.6 s.
  world().world().StepSeconds(0.45);
  EXPECT_EQ(print.m_spriteRenderer->color, start);
  EXPECT_FALSE(print.isBlending());
  world().world().StepSeconds(0.55);  // half way through its second
  EXPECT_TRUE(print.isBlending());
  EXPECT_GT(print.m_spriteRenderer->color.a, start.a + 0.2f);
  EXPECT_LT(print.m_spriteRenderer->color.a, 0.95f);
  world().world().StepSeconds(0.6);
  EXPECT_EQ(print.m_spriteRenderer->color, platform::Color::White());
}

TEST_F(AnalyseDNACompanionsTest, AnAnimationRunsOneClipThenRestsARandomTwoToFiveSeconds) {
  // The same seed gives the rests it will take.
  platform::Random::InitState(99);
  const float firstRest = platform::Random::Range(2.0f, 5.0f);
  // Seeding again rewinds the generator, so the component draws the value just read. This holds
  // only while nothing else draws a random number before the first rest.
  platform::Random::InitState(99);
  StartDNA();
  auto* pauses = platform::FindObjectOfType<AnimationPauseRandomizer>();
  ASSERT_NE(pauses, nullptr);
  platform::Animator& animator = *pauses->GetComponent<platform::Animator>();
  Step();
  const float clip = pauses->clipLength();
  ASSERT_GT(clip, 0.0f);
  world().world().StepSeconds(clip - 0.05);
  EXPECT_EQ(animator.speed, 1.0f);
  world().world().StepSeconds(0.1);
  EXPECT_EQ(animator.speed, 0.0f);
  // The steps so far end 0.05 s into the rest, so this one stops 0.05 s before its end and the
  // next goes 0.05 s past it.
  world().world().StepSeconds(firstRest - 0.1);
  EXPECT_EQ(animator.speed, 0.0f);
  world().world().StepSeconds(0.1);
  EXPECT_EQ(animator.speed, 1.0f);

  // Switched off during a rest and on again, it starts over with the clip playing.
  world().world().StepSeconds(clip + 0.1);
  ASSERT_EQ(animator.speed, 0.0f);
  pauses->SetEnabled(false);
  pauses->SetEnabled(true);
  Step();
  EXPECT_EQ(animator.speed, 1.0f);
  world().world().StepSeconds(clip + 0.05);
  EXPECT_EQ(animator.speed, 0.0f);
}

}  // namespace
}  // namespace dnatest
