// Dusting the traces with the finger: the time each one needs, what counts as within reach,
// two traces under the brush at once, the powder, the sound and the haptic pulses.
#include <cmath>

#include "platform/device/Haptics.h"
#include "support/Finger.h"
#include "tests/minigames/reveal_brush/RevealBrushFixture.h"

namespace revealbrushtest {
namespace {

using platform::HapticImpact;

class RevealBrushBrushingTest : public RevealBrushFixture {};

TEST_F(RevealBrushBrushingTest, ATraceShowsAfterSevenQuartersOfASecondSpreadOverTwoTouches) {
  Start({{0.0f, 0.0f}});
  support::Finger finger = world().finger();
  finger.Down(kScreenCentre);
  Frames(4);  // one second on the trace
  EXPECT_FLOAT_EQ(trace(0).elapsedTime, 1.0f);
  EXPECT_FLOAT_EQ(alpha(0), 1.0f / 1.75f);
  EXPECT_TRUE(powderBig());
  EXPECT_TRUE(brushingSound());

  // Off the trace, then lifted: the time and the alpha stay, powder and sound stop.
  const glm::vec2 away = world().ScreenOf({0.0f, -3.0f, 0.0f});
  finger.MoveTo(away);
  Frames(1);
  EXPECT_TRUE(powderSmall());
  EXPECT_FALSE(powderBig());
  finger.Up(away);
  Frames(4);
  EXPECT_FLOAT_EQ(trace(0).elapsedTime, 1.0f);
  EXPECT_FLOAT_EQ(alpha(0), 1.0f / 1.75f);
  EXPECT_FALSE(powderSmall());
  EXPECT_FALSE(powderBig());
  EXPECT_FALSE(brushingSound());

  finger.Down(kScreenCentre);
  Frames(2);  // 1.5 s in all
  EXPECT_FALSE(trace(0).found);
  Frames(1);  // 1.75 s: revealed
  EXPECT_TRUE(trace(0).found);
  EXPECT_FLOAT_EQ(alpha(0), 1.0f);
  EXPECT_EQ(manager->collectedCount(), 1);
}

TEST_F(RevealBrushBrushingTest, ABrushExactlyAtTheDetectionRadiusIsWithinReach) {
  const float radius = world().settings().detectionRadius;
  struct Case {
    const char* name;
    float distance;
    bool inReach;
  };
  const Case cases[] = {
      {"at the radius", radius, true},
      {"just inside", std::nextafter(radius, 0.0f), true},
      {"just beyond", std::nextafter(radius, 1.0f), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();  // a fresh case for each distance
    SetUp();
    Start({{0.0f, c.distance}});
    world().finger().Down(kScreenCentre);
    Frames(1);
    EXPECT_EQ(brush(), glm::vec3(0.0f));
    EXPECT_EQ(manager->onClueZone(), c.inReach);
    EXPECT_FLOAT_EQ(trace(0).elapsedTime, c.inReach ? 0.25f : 0.0f);
  }
}

TEST_F(RevealBrushBrushingTest, TwoTracesUnderTheBrushShowTogetherButOnlyTheFirstIsTakenInItsFrame) {
  Start({{0.0f, 0.3f}, {0.0f, -0.3f}});
  world().finger().Down(kScreenCentre);
  Frames(6);
  EXPECT_FLOAT_EQ(trace(0).elapsedTime, 1.5f);
  EXPECT_FLOAT_EQ(trace(1).elapsedTime, 1.5f);
  EXPECT_FLOAT_EQ(alpha(0), alpha(1));

  Frames(1);  // both would reach 1.75 s: the first in the list is revealed, the second waits
  EXPECT_TRUE(trace(0).found);
  EXPECT_FALSE(trace(1).found);
  EXPECT_FLOAT_EQ(trace(1).elapsedTime, 1.5f);
  EXPECT_EQ(manager->collectedCount(), 1);

  Frames(1);
  EXPECT_TRUE(trace(1).found);
  EXPECT_EQ(manager->collectedCount(), 2);
}

TEST_F(RevealBrushBrushingTest, EachTraceInReachPacesTheHapticPulsesOnceMore) {
  world().settings().hapticTimer = 0.25f;  // one pulse per advance at quarter-second frames
  Start({{0.0f, 0.0f}});
  support::Finger finger = world().finger();
  finger.Down(world().ScreenOf({0.0f, -3.0f, 0.0f}));
  Frames(2);
  EXPECT_EQ(world().haptics(), (std::vector<HapticImpact>{HapticImpact::Light, HapticImpact::Light}));

  world().ClearHaptics();
  finger.MoveTo(kScreenCentre);
  Frames(2);
  EXPECT_EQ(world().haptics(), (std::vector<HapticImpact>{HapticImpact::Medium, HapticImpact::Light,
                                                          HapticImpact::Medium, HapticImpact::Light}));
}

TEST_F(RevealBrushBrushingTest, WithVibrationOffNoPulseIsFelt) {
  world().settings().hapticTimer = 0.25f;
  world().datas().isVibrationActive(false);
  Start({{0.0f, 0.0f}});
  world().finger().Down(kScreenCentre);
  Frames(3);
  EXPECT_TRUE(world().haptics().empty());
  EXPECT_FLOAT_EQ(trace(0).elapsedTime, 0.75f);
}

TEST_F(RevealBrushBrushingTest, TheBrushFollowsTheFingerThroughTheCameraAndIgnoresItDuringAFade) {
  Start({{0.0f, 0.0f}});
  support::Finger finger = world().finger();
  world().StartFade();
  finger.Down(kScreenCentre);
  Frames(8);
  EXPECT_FLOAT_EQ(trace(0).elapsedTime, 0.0f);
  EXPECT_FLOAT_EQ(alpha(0), 0.0f);
  EXPECT_EQ(brush(), world().settings().revealGPEBrushStartPos);
  EXPECT_FALSE(brushingSound());

  world().EndFade();
  const glm::vec3 spot{1.0f, 2.0f, 0.0f};
  finger.MoveTo(world().ScreenOf(spot));
  Frames(1);
  EXPECT_NEAR(brush().x, spot.x, 1e-4);
  EXPECT_NEAR(brush().y, spot.y, 1e-4);
  EXPECT_EQ(brush().z, 0.0f);
  EXPECT_TRUE(brushingSound());
}

}  // namespace
}  // namespace revealbrushtest
