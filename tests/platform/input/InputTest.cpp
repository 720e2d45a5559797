#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "support/TestWorld.h"

using platform::Input;
using platform::KeyCode;
using platform::PlatformEvent;
using platform::PlatformEventType;
using platform::Touch;
using platform::TouchPhase;

namespace {

class InputFixture : public ::testing::Test {
 protected:
  InputFixture() : input(world.engine().AddSystem(std::make_shared<platform::InputSystem>())) {}

  void Frame(double dt = 1.0 / 60.0) { world.Step(1, dt); }

  // The mouse button's three answers this frame.
  static std::string Mouse() {
    return std::string(Input::GetMouseButtonDown(0) ? "D" : "-") + (Input::GetMouseButton(0) ? "H" : "-") +
           (Input::GetMouseButtonUp(0) ? "U" : "-");
  }
  static std::string Key(KeyCode k) {
    return std::string(Input::GetKeyDown(k) ? "D" : "-") + (Input::GetKey(k) ? "H" : "-") +
           (Input::GetKeyUp(k) ? "U" : "-");
  }

  support::TestWorld world;
  platform::InputSystem& input;
};

}  // namespace

TEST_F(InputFixture, AFingerGoesDownMovesAndLiftsOverSeparateFrames) {
  input.InjectPointerDown(0, {100, 200});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0), (Touch{0, {100, 200}, {0, 0}, TouchPhase::Began}));
  EXPECT_EQ(Mouse(), "DH-");
  EXPECT_EQ(Input::mousePosition(), glm::vec3(100, 200, 0));

  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Mouse(), "-H-") << "down lasts one frame";

  input.InjectPointerMove(0, {110, 195});
  input.InjectPointerMove(0, {130, 190});
  Frame();
  EXPECT_EQ(Input::GetTouch(0), (Touch{0, {130, 190}, {30, -10}, TouchPhase::Moved})) << "moves of a frame add up";

  input.InjectPointerUp(0, {130, 190});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1) << "a lifted finger is still seen in the frame it lifted";
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Mouse(), "--U");

  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Mouse(), "---");
  EXPECT_EQ(Input::mousePosition(), glm::vec3(130, 190, 0)) << "the mouse stays where it was last seen";
}

TEST_F(InputFixture, ATapBetweenTwoFramesIsSeenDownThenUp) {
  input.InjectPointerDown(0, {10, 10});
  input.InjectPointerMove(0, {20, 10});
  input.InjectPointerUp(0, {20, 10});
  input.InjectKeyDown(KeyCode::S);
  std::vector<std::string> seen;
  std::vector<Touch> touches;
  for (int i = 0; i < 3; ++i) {
    Frame();
    seen.push_back(Mouse() + " " + Key(KeyCode::S));
    if (Input::touchCount() > 0) touches.push_back(Input::GetTouch(0));
  }
  // The press shows alone at its own place; the drag and the lift follow together, and
  // the key, queued after them, waits with them.
  EXPECT_EQ(seen, (std::vector<std::string>{"DH- ---", "--U DH-", "--- -H-"}));
  EXPECT_EQ(touches,
            (std::vector<Touch>{{0, {10, 10}, {0, 0}, TouchPhase::Began}, {0, {20, 10}, {10, 0}, TouchPhase::Ended}}));
  EXPECT_FALSE(input.pending());
}

TEST_F(InputFixture, AFingerLiftedAndPutDownAgainBetweenFramesIsTwoPresses) {
  input.InjectPointerDown(0, {10, 10});
  Frame();
  input.InjectPointerUp(0, {10, 10});
  input.InjectPointerDown(0, {50, 60});
  std::vector<std::string> seen;
  for (int i = 0; i < 2; ++i) {
    Frame();
    seen.push_back(Mouse());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"--U", "DH-"}));
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(50, 60));
}

TEST_F(InputFixture, EachFingerIsItsOwnTouchAndOnlyTheFirstIsTheMouse) {
  input.InjectPointerDown(0, {10, 10});
  input.InjectPointerDown(1, {300, 400});
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  input.InjectPointerUp(1, {300, 400});
  input.InjectPointerMove(1, {0, 0});
  Frame();
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
  EXPECT_EQ(Mouse(), "-H-") << "finger 1 is not the mouse";
  Frame();
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::mousePosition(), glm::vec3(10, 10, 0));
}

TEST_F(InputFixture, KeysGoDownAreHeldAndComeUp) {
  input.InjectKeyDown(KeyCode::Escape);
  Frame();
  EXPECT_EQ(Key(KeyCode::Escape), "DH-");
  input.InjectKeyDown(KeyCode::Escape);  // the keyboard repeating
  Frame();
  EXPECT_EQ(Key(KeyCode::Escape), "-H-");
  input.InjectKeyUp(KeyCode::Escape);
  Frame();
  EXPECT_EQ(Key(KeyCode::Escape), "--U");
  Frame();
  EXPECT_EQ(Key(KeyCode::Escape), "---");
  EXPECT_EQ(Key(KeyCode::T), "---");
}

TEST_F(InputFixture, AxesRampTowardTheKeysAndFallBack) {
  input.InjectKeyDown(KeyCode::Right);
  Frame(0.1);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  Frame(0.5);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f) << "never past 1";

  input.InjectKeyDown(KeyCode::A);  // both ways at once cancel out
  Frame(0.1);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.7f, 1e-5f);

  input.InjectKeyUp(KeyCode::Right);  // A alone: reversing starts from rest
  Frame(0.1);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
  input.InjectKeyUp(KeyCode::A);
  Frame(0.05);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-5f);
  Frame(0.1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);

  input.InjectKeyDown(KeyCode::W);
  Frame(0.1);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.3f, 1e-5f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputFixture, AnUnknownAxisReadsZeroWithAnError) {
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "Input Axis Mouse X is not setup."));
}

TEST_F(InputFixture, WindowPositionsBecomeScreenPositionsFromTheBottomLeft) {
  platform::Screen::SetFrame({20, 40, 540, 960});  // the game framed inside a larger window
  input.Enqueue(PlatformEvent::Pointer(PlatformEventType::PointerDown, 0, {120, 100}));
  input.Enqueue(PlatformEvent::Of(PlatformEventType::Resized));
  Frame();
  EXPECT_EQ(Input::mousePosition(), glm::vec3(100, 900, 0));
  ASSERT_EQ(input.frameEvents().size(), 1u) << "only input is queued";
  EXPECT_EQ(input.frameEvents()[0].position, glm::vec2(100, 900));
  EXPECT_EQ(platform::Screen::width(), 540);
  EXPECT_EQ(platform::Screen::height(), 960);
}

TEST_F(InputFixture, LosingTheFocusCancelsFingersAndReleasesKeys) {
  input.InjectPointerDown(0, {10, 10});
  input.InjectKeyDown(KeyCode::Left);
  Frame();
  input.Enqueue(PlatformEvent::Of(PlatformEventType::FocusLost));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Mouse(), "--U");
  EXPECT_EQ(Key(KeyCode::Left), "--U");
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputWithoutSystem, NothingIsPressed) {
  support::TestWorld world;
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}
