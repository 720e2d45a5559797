// The case's scene services in the main scene: the game manager loading a case by its kind,
// the camera placed on each step, the haptic pacer, and the pointer service reading the finger
// on its two surfaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/AutoPlayFinger.h"
#include "game/InputManager.h"
#include "game/SlideArea.h"
#include "platform/device/RecordingHaptics.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerEventData.h"
#include "tests/game/CasePlayFixture.h"

namespace casetest {
namespace {

class CaseServicesTest : public CasePlayFixture {
 protected:
  platform::RecordingHaptics& haptics() { return static_cast<platform::RecordingHaptics&>(*devices().haptics); }
  // The screen point the pointer service reads as `world` units from the screen's middle.
  glm::vec2 ScreenAt(glm::vec2 world) { return AutoPlayFinger::ScreenOf(world); }
};

TEST_F(CaseServicesTest, ACaseIsLoadedFromTheAssetOfItsKindAndAnnounced) {
  struct Case {
    CaseType type;
    const char* path;
    const char* mode;
  };
  for (const Case& c :
       {Case{CaseType::NormalCase, "NewLevel1", "classic"}, Case{CaseType::ColdCase, "NewLevel1", "classic"},
        Case{CaseType::FamousCase, "FamousLevel1", "famous"}, Case{CaseType::VIPCase, "SubcriptionLevel1", "vip"},
        Case{CaseType::SecretCase, "SecretLevel1", "secret"}}) {
    SCOPED_TRACE(c.path);
    cases = {{c.path, {{MiniGameType::Find, ""}}}};
    OpenCaseScene();
    datas().levelFinishedCount(7);
    StartCase(1, c.type);

    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->levelIndex(), 1);
    EXPECT_EQ(level()->caseNameKey(), "level_scripted_case");
    const platform::Json started = servicetest::ProbeProvider::ParametersOf("game started");
    EXPECT_EQ(started["mode"], c.mode);
    EXPECT_EQ(started["level"], 7);
    EXPECT_EQ(servicetest::ProbeProvider::ParametersOf("play skin")["name"], "Scripted case");
    TearDown();
  }
}

TEST_F(CaseServicesTest, ACaseMissingFromTheContentLoadsNothing) {
  OpenCaseScene();
  // Five VIP cases exist.
  GameManager::Instance()->StartGame(5, CaseType::VIPCase);
  world().Step();
  EXPECT_EQ(level(), nullptr);
  EXPECT_TRUE(world().logs().Contains("no level asset for case 5"));
}

TEST_F(CaseServicesTest, EachStepBringsTheCameraToItsPlace) {
  cases = {{"NewLevel0", {{MiniGameType::Find, ""}, {MiniGameType::Photo, ""}}}};
  OpenCaseScene();
  StartCase(0, CaseType::NormalCase);
  platform::Transform& camera = platform::Camera::main()->transform();
  EXPECT_EQ(camera.position(), glm::vec3(0.0f, 0.0f, -3.0f));

  step(0).Win();
  Settle();
  EXPECT_EQ(camera.position(), glm::vec3(10.0f, 0.0f, -3.0f));
}

TEST_F(CaseServicesTest, TheHapticPacerPulsesEveryHapticTimerWhileVibrationIsOn) {
  OpenCaseScene();
  haptics().Clear();
  FXManager& fx = *FXManager::Instance();
  // 0.2 s between pulses: a second of a continuous gesture gives five.
  for (int frame = 0; frame < 60; ++frame) {
    fx.UpdateHapticTimer(platform::HapticImpact::Light);
    world().Step(1, kFrame);
  }
  EXPECT_EQ(haptics().Played().size(), 5u);

  datas().isVibrationActive(false);
  haptics().Clear();
  for (int frame = 0; frame < 60; ++frame) {
    fx.UpdateHapticTimer(platform::HapticImpact::Light);
    world().Step(1, kFrame);
  }
  EXPECT_TRUE(haptics().Played().empty());
}

TEST_F(CaseServicesTest, AWonStepPlaysAHeavyPulse) {
  OpenCaseScene();
  StartCase(0, CaseType::NormalCase);
  haptics().Clear();
  step(0).Win();
  Settle(1.0);
  ASSERT_FALSE(haptics().Played().empty());
  EXPECT_EQ(haptics().Played().front(), platform::HapticImpact::Heavy);
}

TEST_F(CaseServicesTest, TheFingerOnTheHudIsACursorInWorldUnitsAndItsMovement) {
  OpenCaseScene();
  StartCase(0, CaseType::NormalCase);
  support::Finger finger(world());

  finger.Down(ScreenAt({1.0f, -2.0f}));
  world().Step();
  EXPECT_TRUE(InputManager::isMoving());
  EXPECT_NEAR(InputManager::cursorPosition().x, 1.0f, 1e-3);
  EXPECT_NEAR(InputManager::cursorPosition().y, -2.0f, 1e-3);

  InputManager::sensitivity(2.0f);
  finger.MoveTo(ScreenAt({1.5f, -1.0f}));
  world().Step();
  EXPECT_NEAR(InputManager::moveDelta().x, 1.0f, 1e-3);
  EXPECT_NEAR(InputManager::moveDelta().y, 2.0f, 1e-3);
  world().Step();
  EXPECT_EQ(InputManager::moveDelta(), glm::vec2(0.0f)) << "a movement counts once";

  finger.Up(ScreenAt({1.5f, -1.0f}));
  world().Step();
  EXPECT_FALSE(InputManager::isMoving());
}

TEST_F(CaseServicesTest, TwoFingersDownAndOneUpStillMove) {
  OpenCaseScene();
  StartCase(0, CaseType::NormalCase);
  support::Finger first(world(), 0);
  support::Finger second(world(), 1);
  first.Down(ScreenAt({-1.0f, 0.0f}));
  second.Down(ScreenAt({1.0f, 0.0f}));
  world().Step();
  first.Up(ScreenAt({-1.0f, 0.0f}));
  world().Step();
  EXPECT_TRUE(InputManager::isMoving());
}

TEST_F(CaseServicesTest, OutsideACaseTheSecondSurfaceAnswers) {
  OpenCaseScene();
  ASSERT_FALSE(Shown("Canvas/Panels/GamePanel"));
  SlideArea& second = *InputManager::singleton()->m_secondSlideArea;
  platform::PointerEventData press;
  press.position = ScreenAt({0.5f, 3.0f});
  second.OnPointerDown(press);

  EXPECT_TRUE(InputManager::isMoving());
  EXPECT_NEAR(InputManager::cursorPosition().x, 0.5f, 1e-3);
  EXPECT_NEAR(InputManager::cursorPosition().y, 3.0f, 1e-3);
  second.OnPointerUp(press);
  EXPECT_FALSE(InputManager::isMoving());
}

TEST_F(CaseServicesTest, TheArrowKeysMoveAndAHorizontalSurfaceIgnoresUpAndDown) {
  OpenCaseScene();
  StartCase(0, CaseType::NormalCase);
  SlideArea& area = *InputManager::singleton()->m_slideArea;
  input->InjectKeyDown(platform::KeyCode::Up);
  input->InjectKeyDown(platform::KeyCode::Right);
  // The axes ease in; held a while they read 1.
  world().StepSeconds(1.0, kFrame);
  EXPECT_NEAR(area.delta.x, 2.0f * kFrame, 1e-4);
  EXPECT_NEAR(area.delta.y, 2.0f * kFrame, 1e-4);

  area.horizontalOnly = true;
  world().Step(1, kFrame);
  EXPECT_NEAR(area.delta.x, 2.0f * kFrame, 1e-4);
  EXPECT_EQ(area.delta.y, 0.0f);
  input->InjectKeyUp(platform::KeyCode::Up);
  input->InjectKeyUp(platform::KeyCode::Right);
}

TEST_F(CaseServicesTest, TheKeyTClearsTheFinishedTutorial) {
  OpenCaseScene();
  datas().haveCompleteTutorial(true);
  PressKey(platform::KeyCode::T);
  EXPECT_FALSE(datas().haveCompleteTutorial());
}

}  // namespace
}  // namespace casetest
