// The draw-body step played through a real finger: the path sampled in equal steps, one
// point drawn per frame while a finger is held (still or moving, anywhere), the gauge's
// whole percent, the chalk sound, fades, the end effects and the win, an outline already
// partly or wholly drawn when the step opens, and the built-in player tracing it all.
#include <cmath>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/FXManager.h"
#include "game/InputManager.h"
#include "game/Level.h"
#include "minigames/draw/DrawAutoPlayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "tests/minigames/draw/DrawFixture.h"

namespace drawtest {
namespace {

// Plays a step that samples a path into 334 points and adds one to the line in each frame in which
// a finger is held. Tests start it through the fixture and press with Hold, which already steps
// one frame, so they count from the value read after it. The last point marks the level finished
// and starts the end effects, and the result follows 1.5 s later. Tests that loop over cases
// rebuild the world each time, so no drawn line carries over.
class DrawMinigameTest : public DrawFixture {
 protected:
  // Holds the finger until the whole path is drawn; false when it was not within the frames.
  bool DrawAll(int maxFrames = 400) {
    // The finger is still down when this returns. Tests that need silence or a finished stroke
    // must call Lift themselves.
    Hold();
    return world().world().StepUntil([&] { return draw->complete(); }, maxFrames);
  }
  platform::Transform& weapon() const { return draw->m_weaponRenderer->transform(); }
};

TEST_F(DrawMinigameTest, ThePathIsSampledInEqualStepsAndTheFirstPointIsDrawnAtOnce) {
  DrawMinigameManager& step = Start();
  // 1 / 0.003 = 333 steps: 334 points, from the start of the path to its last whole step.
  ASSERT_EQ(step.positions().size(), 334u);
  // The last index lies at 333 x 0.003 = 0.999 of the path, just short of its end.
  for (int i : {0, 1, 100, 333}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(step.positions()[static_cast<size_t>(i)], step.m_spline->EvaluatePosition(0.003f * i));
  }
  const float stride = step.m_spline->GetLength() * 0.003f * content::DrawStep::kPixelScale;
  // The points are equal fractions of the path apart, but the distance is measured straight across
  // a curve, hence the margin of 5%.
  EXPECT_NEAR(glm::distance(step.positions()[10], step.positions()[11]), stride, stride * 0.05f);
  EXPECT_EQ(drawn(), 1);
  EXPECT_EQ(lineCount(), 1);
  EXPECT_EQ(step.m_line->GetPosition(0), step.positions()[0]);
  EXPECT_EQ(step.nextPosition(), step.positions()[1]);
  EXPECT_EQ(percent(), "0%");
  // The gauge is points drawn over points in all, so the first point already fills 1/334, or 0.3%,
  // which the text shows as 0%.
  EXPECT_FLOAT_EQ(fill(), 1.0f / 334.0f);
  EXPECT_FLOAT_EQ(step.m_line->startWidth, 0.15f);
  EXPECT_FLOAT_EQ(step.m_line->endWidth, 0.15f);
  EXPECT_EQ(step.m_line->sortingOrder, 1);
  EXPECT_EQ(step.m_line->sharedMaterial(), step.m_lineMaterial);
  EXPECT_TRUE(step.m_toolContainer->gameObject().activeSelf());
  EXPECT_EQ(step.GetMinigameType(), "DrawBody");
  EXPECT_FALSE(panel->OnBackAction()) << "the player cannot back out of the step";
}

TEST_F(DrawMinigameTest, EachFrameWithAFingerHeldDrawsOnePointAndMovesTheChalkAlongThePath) {
  DrawMinigameManager& step = Start();
  // Read before any stroke, because the chalk follows the path only in x and y and must keep this
  // z.
  const float depth = step.m_drawPoint->position().z;
  Hold();
  // Read after Hold, so the count below does not depend on whether the frame that first sees the
  // finger already draws a point.
  const int first = drawn();
  Frames(20);
  EXPECT_EQ(drawn(), first + 20);
  EXPECT_EQ(lineCount(), drawn());
  for (int i = 0; i < lineCount(); ++i)
    ASSERT_EQ(step.m_line->GetPosition(i), step.positions()[static_cast<size_t>(i)]);
  const glm::vec3 tip = step.m_drawPoint->position();
  // drawn() is a count: the last point drawn has the index drawn() - 1, and the next one to draw
  // has the index drawn().
  const glm::vec3 last = step.positions()[static_cast<size_t>(drawn() - 1)];
  EXPECT_FLOAT_EQ(tip.x, last.x);
  EXPECT_FLOAT_EQ(tip.y, last.y);
  EXPECT_FLOAT_EQ(tip.z, depth) << "the chalk keeps its depth";
  EXPECT_TRUE(step.m_toolAnimator->GetBool("draw"));

  // Lifted, nothing more is drawn until the finger comes back.
  Lift();
  const int paused = drawn();
  Frames(30);
  EXPECT_EQ(drawn(), paused);
  EXPECT_FALSE(step.m_toolAnimator->GetBool("draw"));
  Hold();
  Frames(5);
  EXPECT_GE(drawn(), paused + 5);
}

TEST_F(DrawMinigameTest, AStillFingerAnywhereDrawsAsFastAsAMovingOne) {
  struct Case {
    const char* name;
    glm::vec2 from;
    glm::vec2 step;  // pixels a frame
  };
  const Case cases[] = {
      {"still at the centre", kScreenCentre, {0.0f, 0.0f}},
      {"still in a corner, far from the outline", {10.0f, 10.0f}, {0.0f, 0.0f}},
      {"moving across the screen", {40.0f, 300.0f}, {6.0f, 4.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Start();
    Hold(c.from);
    const int first = drawn();
    for (int i = 1; i <= 40; ++i) {
      // With a step of zero the finger stays where it is; the moving one ends at (280, 460) after
      // 40 frames.
      world().finger().MoveTo(c.from + c.step * static_cast<float>(i));
      Frames(1);
    }
    EXPECT_EQ(drawn(), first + 40);
  }
}

TEST_F(DrawMinigameTest, TheGaugeShowsTheWholePercentAndDropsTheFraction) {
  Start();
  struct Case {
    float completion;
    const char* text;
  };
  // The values sit on both sides of a whole percent: 3/334 is 0.898% and 4/334 is 1.198%. Rounding
  // to the nearest would show 1% for the first and 100% for 333/334.
  const Case cases[] = {{1.0f / 334.0f, "0%"}, {3.0f / 334.0f, "0%"},    {4.0f / 334.0f, "1%"},
                        {0.5f, "50%"},         {333.0f / 334.0f, "99%"}, {1.0f, "100%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    panel->UpdateGauge(c.completion);
    EXPECT_EQ(percent(), c.text);
    EXPECT_FLOAT_EQ(fill(), c.completion);
  }
}

TEST_F(DrawMinigameTest, TheGaugeReadsNinetyNineUntilTheLastPointAndOneHundredWithIt) {
  DrawMinigameManager& step = Start();
  Hold();
  ASSERT_TRUE(world().world().StepUntil([&] { return drawn() == 333; }, 400));
  EXPECT_EQ(percent(), "99%");
  EXPECT_FALSE(step.complete());
  Frames(1);
  EXPECT_EQ(drawn(), 334);
  EXPECT_EQ(percent(), "100%");
  EXPECT_FLOAT_EQ(fill(), 1.0f);
}

TEST_F(DrawMinigameTest, TheChalkSoundLoopsWhileAFingerIsHeldAndStopsWhenItLifts) {
  Start();
  Frames(3);
  EXPECT_FALSE(chalkSound());
  Hold();
  Frames(1);
  EXPECT_TRUE(chalkSound());
  // This draws about 150 more points, so the path is still far from complete and the sound belongs
  // to a stroke in progress.
  Seconds(2.5);  // longer than the clip: it loops
  EXPECT_TRUE(chalkSound());
  Lift();
  EXPECT_FALSE(chalkSound());
}

TEST_F(DrawMinigameTest, DuringAFadeTheFingerDrawsNothingAndTheChalkIsSilent) {
  Start();
  world().StartFade();
  ASSERT_TRUE(*FXManager::IsFading);
  Hold();
  Frames(20);
  EXPECT_EQ(drawn(), 1);
  EXPECT_FALSE(chalkSound());
  EXPECT_FALSE(draw->m_toolAnimator->GetBool("draw"));
  world().EndFade();
  // The finger has been down since before the fade ended, so drawing starts without a new press.
  Frames(10);
  EXPECT_GE(drawn(), 10);
  EXPECT_TRUE(chalkSound());
}

TEST_F(DrawMinigameTest, TheLastPointEndsTheStepWithItsEffectsAndWinsItAfterTheDelay) {
  struct Case {
    bool revealWeapon;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.revealWeapon);
    TearDown();
    SetUp();
    content::DrawStepParams params;
    params.revealWeapon = c.revealWeapon;
    DrawMinigameManager& step = Start(params);
    // Tilted on the floor, so its own up axis is not the world's.
    weapon().SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    const glm::quat turnedFrom = weapon().localRotation();
    ASSERT_TRUE(DrawAll());
    // The level counts as finished at once, while the result in world().results comes only after
    // the delay.
    EXPECT_TRUE(*Level::minigameFinished);
    EXPECT_FALSE(step.m_toolContainer->gameObject().activeSelf());
    EXPECT_EQ(step.m_weaponRenderer->gameObject().activeSelf(), c.revealWeapon);
    EXPECT_TRUE(step.m_endFX->isPlaying());
    // The traced outline lights up in full chalk.
    Seconds(0.7);
    const auto* traced =
        step.m_shapeAnimator->transform().Find("Traced")->gameObject().GetComponent<platform::SpriteRenderer>();
    EXPECT_FLOAT_EQ(traced->color.a, 1.0f);
    // A half turn about the weapon's own up axis, over a second.
    Seconds(0.4);
    // Multiplying on the right turns the weapon about its own tilted axis; on the left it would
    // turn about the world's up axis and end in another pose.
    const glm::quat expected = turnedFrom * glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(weapon().localRotation(), expected)), 1.0f, 1e-4f);
    // The waits add up to 1.4 s here and to 1.55 s after the next one, on either side of the 1.5 s
    // delay.
    Seconds(0.3);
    EXPECT_TRUE(world().results.empty()) << "the step's result counts 1.5 s after the end";
    Seconds(0.15);
    EXPECT_EQ(world().results, std::vector<bool>{true});
  }
}

TEST_F(DrawMinigameTest, AfterTheEndNothingMoreIsDrawnButAHeldFingerKeepsTheChalkSoundUntilLifted) {
  DrawMinigameManager& step = Start();
  ASSERT_TRUE(DrawAll());
  const glm::vec3 tip = step.m_drawPoint->position();
  Frames(30);
  EXPECT_EQ(drawn(), 334);
  EXPECT_EQ(lineCount(), 334);
  EXPECT_EQ(step.m_drawPoint->position(), tip);
  // With all 334 points drawn, the index drawn() would lie past the end of the list, so the last
  // point is given again.
  EXPECT_EQ(step.nextPosition(), step.positions().back()) << "no point past the end is read";
  EXPECT_TRUE(chalkSound());
  Lift();
  EXPECT_FALSE(chalkSound());
  // Well past the 1.5 s delay, so a second win would have shown up in the list by now.
  Seconds(2.0);
  EXPECT_EQ(world().results, std::vector<bool>{true}) << "the step is won once";
}

TEST_F(DrawMinigameTest, AnOutlineAlreadyDrawnInPartOpensWithThoseStepsAndTheGaugeThere) {
  struct Case {
    float initial;
    int drawn;
    const char* percent;
  };
  // k = the whole part of initial x 333 steps, and the first point besides.
  const Case cases[] = {{0.0f, 1, "0%"}, {0.25f, 84, "25%"}, {0.5f, 167, "50%"}, {0.999f, 333, "99%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.initial);
    TearDown();
    SetUp();
    content::DrawStepParams params;
    params.initialCompletion = c.initial;
    DrawMinigameManager& step = Start(params);
    // For 0.25 the product 83.25 is cut to 83, and the first point makes 84; 84/334 is 25.1%. For
    // 0.999 it is 332.67, cut to 332, so 333 points are drawn and one is left.
    EXPECT_EQ(drawn(), c.drawn);
    EXPECT_EQ(lineCount(), c.drawn);
    EXPECT_EQ(percent(), c.percent);
    EXPECT_EQ(step.nextPosition(), step.positions()[static_cast<size_t>(c.drawn)]);
    EXPECT_FALSE(step.complete());
    EXPECT_FALSE(*Level::minigameFinished);
  }
}

TEST_F(DrawMinigameTest, AnOutlineWhollyDrawnWhenTheStepOpensEndsItAtOnceWithoutAFinger) {
  content::DrawStepParams params;
  // The whole 333 steps and the first point make 334, so nothing is left for a finger to draw.
  params.initialCompletion = 1.0f;
  DrawMinigameManager& step = Start(params);
  EXPECT_TRUE(step.complete());
  EXPECT_EQ(lineCount(), 334);
  EXPECT_EQ(percent(), "100%");
  EXPECT_EQ(step.nextPosition(), step.positions().back());
  EXPECT_TRUE(*Level::minigameFinished);
  EXPECT_FALSE(step.m_toolContainer->gameObject().activeSelf());
  EXPECT_TRUE(step.m_weaponRenderer->gameObject().activeSelf());
  Seconds(1.45);
  EXPECT_TRUE(world().results.empty());
  Seconds(0.1);
  EXPECT_EQ(world().results, std::vector<bool>{true});
}

TEST_F(DrawMinigameTest, TheWeaponShowsItsPictureAndTheBarsOpenOneAfterTheOther) {
  // Built and begun separately, because the picture has to be set before the step starts and puts
  // it on the weapon.
  DrawMinigameManager& step = Build();
  step.m_weaponSprite = platform::Sprite::FromTexture(std::make_shared<platform::Texture2D>(4, 4));
  Begin();
  EXPECT_EQ(step.m_weaponRenderer->material().mainTexture(), step.m_weaponSprite->texture);
  EXPECT_FALSE(step.m_weaponRenderer->gameObject().activeSelf()) << "hidden until the end";
  ASSERT_EQ(panel->m_sizeLerps.size(), 2u);
  EXPECT_EQ(panel->m_sizeLerps[0]->currentIndex(), 1);
  EXPECT_EQ(panel->m_sizeLerps[1]->currentIndex(), 0);
  Seconds(0.05);
  // The second bar opens between 0.05 s and 0.15 s after the first.
  EXPECT_EQ(panel->m_sizeLerps[1]->currentIndex(), 0);
  Seconds(0.1);
  EXPECT_EQ(panel->m_sizeLerps[1]->currentIndex(), 1);
}

TEST_F(DrawMinigameTest, TheGuideShowsWithThePanelAndTheFirstStrokeHidesIt) {
  Start();
  EXPECT_TRUE(panel->m_guide->activeSelf());
  Frames(10);
  EXPECT_TRUE(panel->m_guide->activeSelf()) << "it waits for the player";
  Hold();
  Frames(2);
  EXPECT_FALSE(panel->m_guide->activeSelf());
  panel->gameObject().SetActive(false);
  // The finger is still down, but no frame runs before the next check, so no stroke can hide the
  // guide again.
  panel->gameObject().SetActive(true);
  EXPECT_TRUE(panel->m_guide->activeSelf());
  panel->HideGuide();
  EXPECT_FALSE(panel->m_guide->activeSelf());
}

TEST_F(DrawMinigameTest, TheBuiltInPlayerTracesTheWholeOutlineWithARealFingerAndLiftsIt) {
  Start();
  auto& player = platform::GameObject::Create("AutoPlayer").AddComponent<DrawAutoPlayer>();
  player.minigame = draw;
  int frames = 0;
  ASSERT_TRUE(world().world().StepUntil(
      [&] {
        ++frames;
        return draw->complete();
      },
      600));
  // One point a frame from the moment the finger is down.
  EXPECT_LE(frames, 333 + 3);
  // Gives the player time to notice the end and lift its finger, and the input time to see it
  // lifted.
  Frames(2);
  EXPECT_FALSE(player.fingerDown());
  EXPECT_FALSE(InputManager::isMoving());
  EXPECT_FALSE(chalkSound());
  Seconds(1.6);
  EXPECT_EQ(world().results, std::vector<bool>{true});
}

}  // namespace
}  // namespace drawtest
