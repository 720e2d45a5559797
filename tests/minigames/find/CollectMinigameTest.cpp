// The collect step through the finger: each tap on a clue fills its slot and takes the clue
// out of the scene, the last one wins 0.75 s later; decoys shake with a medium haptic and
// count for nothing; a touch is looked at once, where it comes down; a tap during a fade
// does nothing.
#include "data/GameDatas.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CircleCollider2D.h"
#include "support/Finger.h"
#include "tests/minigames/find/FindFixture.h"

namespace findtest {
namespace {

using platform::HapticImpact;

// Plays the collect step in a simulated world, where nothing moves until a test steps it. A test
// calls StartCollect, which builds the panel before the step and sets the collect and collectPanel
// pointers that the helpers here read, so none of them may be used earlier. Touches then go in as
// screen positions, frames are stepped, and the outcome is read from the panel's count and slot
// colours, the recorded haptics and the world's list of results. Tests that loop over settings
// rebuild the world for each round and must start the step again.
class CollectTest : public FindFixture {
 protected:
  // Null once the clue has been collected, which is how the tests see that it left the scene.
  // ClueOnScreen dereferences this pointer, so a clue's position has to be read while the clue is
  // still there.
  platform::SpriteRenderer* clue(size_t i) { return collect->m_clues[i].get(); }
  platform::Image& slot(size_t i) { return *collectPanel->m_clueSlots[i]; }
  glm::vec2 ClueOnScreen(size_t i) { return ScreenOf(*clue(i)); }
  platform::GameObject& decoy() { return *platform::GameObject::Find("Level/CollectMinigame/Decoy0"); }
  // The decoy's tilt: it leaves 0 while it shakes.
  float tilt() { return decoy().transform().localEulerAngles().z; }
  // A tap that lies down, holds `held` frames, and lifts.
  void Tap(glm::vec2 at, int held = 1) {
    // The step after Down lets the game see the finger lying before it lifts, and the one after Up
    // lets it see the lift, so a following Tap counts as a new touch. With held = 1 a tap takes
    // two frames.
    support::Finger finger = world().finger();
    finger.Down(at);
    Step(held);
    finger.Up(at);
    Step();
  }
};

TEST_F(CollectTest, TheBuiltInPlayerCollectsEveryClueAndTheStepIsWonThreeQuartersOfASecondLater) {
  CollectMinigameManager& step = StartCollect();
  AddPlayer<CollectAutoPlayer>().minigame = step;
  world().world().StepUntil([&] { return collectPanel->collectedCount() == 3; }, 120);
  ASSERT_EQ(collectPanel->collectedCount(), 3);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(clue(i), nullptr) << "clue " << i << " left the scene";
  // StepUntil stopped as soon as the third clue counted, so the delay is measured from there: no
  // result after 0.7 s, one by 0.8 s, which brackets the 0.75 s.
  StepSeconds(0.7);
  EXPECT_TRUE(world().results.empty());
  StepSeconds(0.1);
  EXPECT_EQ(world().results, std::vector<bool>{true});
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(slot(i).color, platform::Color::White()) << "the silhouette turned into the clue";
  }
  EXPECT_EQ(step.GetMinigameType(), "Collect");
}

TEST_F(CollectTest, StartingDarkensEverySlotIntoItsCluesSilhouette) {
  StartCollect();
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(slot(i).sprite, clue(i)->sprite);
    EXPECT_EQ(slot(i).color, (platform::Color{0.0f, 0.0f, 0.0f, 0.5f}));
  }
  // Because the bar comes first, slot i has its block at index i + 1.
  EXPECT_EQ(collectPanel->m_sizeLerps.size(), 4u) << "the bar, then one block per slot";
}

TEST_F(CollectTest, AStepOfTwoCluesUsesTwoSlotsAndIsWonWhenBothAreFound) {
  content::CollectStepParams params;
  params.clues = {{"clues/bullet", {-1.4f, 1.6f}}, {"clues/glove", {-0.9f, -2.6f}}};
  StartCollect(params);
  EXPECT_EQ(collectPanel->usedSlots(), 2);
  // Index 2 is the second slot and index 3 the third, as the bar holds index 0.
  EXPECT_TRUE(collectPanel->m_sizeLerps[2]->gameObject().activeInHierarchy());
  EXPECT_FALSE(collectPanel->m_sizeLerps[3]->gameObject().activeInHierarchy()) << "the third slot has no clue";
  Tap(ClueOnScreen(0));
  Tap(ClueOnScreen(1));
  StepSeconds(0.8);
  EXPECT_EQ(world().results, std::vector<bool>{true});

  // The next collect step of three clues shows all three slots again.
  collectPanel->Init({collect->m_clues[0], collect->m_clues[1], collect->m_clues[0]});
  // Both clues are already collected, so the list given to Init holds only empty references; its
  // three entries alone bring the third slot back.
  EXPECT_EQ(collectPanel->usedSlots(), 3);
  EXPECT_TRUE(collectPanel->m_sizeLerps[3]->gameObject().activeInHierarchy());
}

TEST_F(CollectTest, SlotsLightUpInTheOrderTheCluesAreTappedAndTheLastSlotsAnimationRunsDuringTheDelay) {
  StartCollect();
  Tap(ClueOnScreen(2));
  EXPECT_EQ(collectPanel->collectedCount(), 1);
  EXPECT_EQ(clue(2), nullptr);
  EXPECT_NE(clue(0), nullptr);
  StepSeconds(0.6);
  EXPECT_EQ(slot(2).color, platform::Color::White());
  // A slot belongs to a clue by index, not by order of tapping: clue 2 was found first, yet slot 2
  // lit up and slot 0 is still a half-transparent silhouette.
  EXPECT_EQ(slot(0).color.a, 0.5f);

  Tap(ClueOnScreen(0));
  Tap(ClueOnScreen(1));
  EXPECT_EQ(collectPanel->collectedCount(), 3);
  // Alpha climbs from 0.5 to 1, so a value strictly between shows the fade under way. The further
  // 0.6 s makes 0.85 s in all, past the 0.75 s end delay.
  StepSeconds(0.25);
  EXPECT_GT(slot(1).color.a, 0.5f);
  EXPECT_LT(slot(1).color.a, 1.0f) << "still fading in during the end delay";
  EXPECT_TRUE(world().results.empty());
  StepSeconds(0.6);
  EXPECT_EQ(world().results, std::vector<bool>{true});
}

TEST_F(CollectTest, AFingerPutDownBesideAClueAndSlidOntoItCollectsNothingUntilPutDownAgain) {
  StartCollect();
  support::Finger finger = world().finger();
  // The start lies 110 screen units from the clue's middle, far enough to miss it. The slide
  // covers that in five steps of 22, with a frame after each, so the game sees the finger arrive
  // on the clue.
  const glm::vec2 bare = ClueOnScreen(0) + glm::vec2(0.0f, -110.0f);
  finger.Down(bare);
  Step();
  EXPECT_TRUE(collect->click()) << "the bare ground was looked at once";
  for (int i = 1; i <= 5; ++i) {
    finger.MoveTo(bare + (ClueOnScreen(0) - bare) * (static_cast<float>(i) / 5.0f));
    Step();
  }
  Step(10);
  EXPECT_EQ(collectPanel->collectedCount(), 0);
  EXPECT_NE(clue(0), nullptr);
  finger.Up(ClueOnScreen(0));
  Step();
  // click() stays true for as long as the finger lies and clears on the lift; only then can the
  // next touch collect.
  EXPECT_FALSE(collect->click());

  Tap(ClueOnScreen(0));
  EXPECT_EQ(collectPanel->collectedCount(), 1);
  EXPECT_EQ(clue(0), nullptr);
}

TEST_F(CollectTest, OneTouchHeldOnTwoCluesLyingOnEachOtherCollectsBoth) {
  content::CollectStepParams params;
  params.clues = {{"clues/bullet", {0.5f, 0.5f}}, {"clues/ring", {0.5f, 0.5f}}, {"clues/glove", {-1.0f, -2.0f}}};
  StartCollect(params);
  // The third clue lies well apart, so a count of 2 can only come from the pair.
  Tap(world().ScreenOf({0.5f, 0.5f, 0.0f}), 4);
  EXPECT_EQ(collectPanel->collectedCount(), 2);
  EXPECT_NE(clue(2), nullptr);
}

// What a tap gives on each kind of thing on the clues' layer, vibration on and off.
TEST_F(CollectTest, EachTapGivesItsHapticOnlyWithVibrationOnAndActsTheSameEitherWay) {
  for (const bool vibration : {true, false}) {
    SCOPED_TRACE(vibration ? "vibration on" : "vibration off");
    // The fixture has already set up a world before the first round, so each round tears down
    // first. The last world is left for the framework's own TearDown. The vibration setting
    // belongs to the new world and must be set after SetUp.
    TearDown();
    SetUp();
    world().datas().isVibrationActive(vibration);
    StartCollect();
    // A stone on the clues' layer that is neither a clue nor a decoy, and one off that layer.
    platform::GameObject& stone = platform::GameObject::Create("Stone", &collect->transform());
    // The layer is what separates the two objects: the stone gets a light haptic like a clue but
    // adds nothing to the count, while the wall keeps its default layer and gives no response.
    stone.layer = content::CollectStep::kClueLayer;
    stone.transform().SetLocalPosition({0.0f, 3.5f, 0.0f});
    stone.AddComponent<platform::CircleCollider2D>().radius = 0.4f;
    platform::GameObject& wall = platform::GameObject::Create("Wall", &collect->transform());
    wall.transform().SetLocalPosition({0.0f, -4.0f, 0.0f});
    wall.AddComponent<platform::CircleCollider2D>().radius = 0.4f;
    const std::vector<HapticImpact> none;
    const struct {
      const char* what;
      glm::vec2 at;
      std::vector<HapticImpact> haptics;
      // A running total, not a gain per tap: it reaches 1 with the clue and must stay there for
      // the other three. The positions are all worked out before the first tap, while clue 0 still
      // exists.
      int collected;
    } taps[] = {
        {"a clue", ClueOnScreen(0), {HapticImpact::Light}, 1},
        {"the stone", ScreenOf(stone.transform()), {HapticImpact::Light}, 1},
        {"the wall, off the layer", ScreenOf(wall.transform()), none, 1},
        {"bare ground", world().ScreenOf({0.0f, 0.0f, 0.0f}), none, 1},
    };
    for (const auto& tap : taps) {
      SCOPED_TRACE(tap.what);
      world().ClearHaptics();
      Tap(tap.at);
      EXPECT_EQ(world().haptics(), vibration ? tap.haptics : none);
      EXPECT_EQ(collectPanel->collectedCount(), tap.collected);
    }
  }
}

TEST_F(CollectTest, ADecoyShakesWithAMediumHapticEachTimeItIsTappedAndFillsNoSlot) {
  for (const bool vibration : {true, false}) {
    SCOPED_TRACE(vibration ? "vibration on" : "vibration off");
    TearDown();
    SetUp();
    world().datas().isVibrationActive(vibration);
    StartCollect();
    // Read once while the decoy is at rest and used for both taps.
    const glm::vec2 at = ScreenOf(decoy().transform());
    for (int time = 1; time <= 2; ++time) {
      SCOPED_TRACE(time);
      // Clearing before each tap means the list must hold exactly one medium haptic, so the second
      // tap has to give its own.
      world().ClearHaptics();
      Tap(at);
      // Together with the tap's two frames this looks five frames into the shake, when the tilt
      // has left 0.
      Step(3);
      EXPECT_NE(tilt(), 0.0f) << "shaking";
      EXPECT_EQ(world().haptics(),
                vibration ? std::vector<HapticImpact>{HapticImpact::Medium} : std::vector<HapticImpact>{});
      StepSeconds(0.6);
      EXPECT_NEAR(tilt(), 0.0f, 1e-3) << "back at rest";
    }
    EXPECT_EQ(collectPanel->collectedCount(), 0);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(slot(i).color.a, 0.5f);
  }
}

TEST_F(CollectTest, ATapWhileTheScreenFadesCollectsNothing) {
  StartCollect();
  world().StartFade();
  Tap(ClueOnScreen(0));
  // The extra frames would reveal a tap that was merely put off. After the fade the same clue is
  // still there and a fresh tap takes it.
  Step(5);
  EXPECT_EQ(collectPanel->collectedCount(), 0);
  EXPECT_NE(clue(0), nullptr);
  EXPECT_TRUE(world().haptics().empty());

  world().EndFade();
  Tap(ClueOnScreen(0));
  EXPECT_EQ(collectPanel->collectedCount(), 1);
}

TEST_F(CollectTest, AStepPlayedAwayFromTheWorldsCentreReadsTheFingerThroughTheCamera) {
  // The root is moved before StartCollect so that the step is built and started there. A finger
  // position turned into a scene point without the camera's offset would miss the clues by 20
  // units across and 6 down, and the player would never reach three.
  world().levelRoot().SetPosition({20.0f, -6.0f, 0.0f});
  CollectMinigameManager& step = StartCollect();
  ASSERT_EQ(world().camera().transform().position(), glm::vec3(20.0f, -6.0f, -3.0f)) << "the camera looks at the step";
  AddPlayer<CollectAutoPlayer>().minigame = step;
  world().world().StepUntil([&] { return collectPanel->collectedCount() == 3; }, 120);
  EXPECT_EQ(collectPanel->collectedCount(), 3);
}

}  // namespace
}  // namespace findtest
