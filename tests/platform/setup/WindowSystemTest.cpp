#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/NullWindow.h"
#include "platform/setup/EngineSetup.h"
#include "support/Recorder.h"
#include "support/TestWorld.h"

using namespace platform;

// A window wider than the portrait view: the screen is the centred 9:16 frame inside it,
// and pointers arrive at screen positions measured from the frame's bottom-left corner.
TEST(WindowSystem, PointersLandInTheLetterboxedScreenFrame) {
  support::TestWorld world;
  NullWindow window({1000, 960});
  Backends backends;
  backends.window = &window;
  EngineSetup::InstallStandardSystems(world.engine(), backends);
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
  EXPECT_EQ(Screen::frame().x, 230);

  window.Inject(PlatformEvent::Pointer(PlatformEventType::PointerDown, 0, {230 + 100, 960 - 200}));
  world.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 100);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 200);

  window.Resize({540, 2000});
  window.Inject(PlatformEvent::Resized({540, 2000}));
  world.Step();
  EXPECT_EQ(Screen::frame().y, (2000 - 960) / 2) << "a tall window puts bars above and below";
}

TEST(WindowSystem, ClosingFocusAndBackgroundReachTheGame) {
  std::vector<std::string> journal;
  support::TestWorld world;
  NullWindow window;
  Backends backends;
  backends.window = &window;
  EngineSetup::InstallStandardSystems(world.engine(), backends);
  auto& r = GameObject::Create("App").AddComponent<support::Recorder>();
  r.journal = &journal;
  window.Inject(PlatformEvent::Of(PlatformEventType::WillEnterBackground));
  window.Inject(PlatformEvent::Of(PlatformEventType::DidEnterForeground));
  window.Inject(PlatformEvent::Of(PlatformEventType::Quit));
  world.Step();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Pause"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Resume"), 1);
  EXPECT_TRUE(world.engine().quitRequested());
}
