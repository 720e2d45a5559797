#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/SdlRenderDevice.h"

namespace {

using platform::KeyCode;
using platform::PlatformEvent;
using platform::PlatformEventType;
using platform::SdlWindow;

class SdlWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    SdlWindow::Options options;
    options.hidden = true;
    window = SdlWindow::Create(options);
    ASSERT_TRUE(window);
    window->PollEvents();  // whatever the driver said on opening
  }

  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = window->id();
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.windowID = window->id();
      e.button.which = which;
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    Push(e);
  }
  void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }
  void Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = window->id();
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    Push(e);
  }
  void WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window->id();
    e.window.event = what;
    Push(e);
  }

  std::unique_ptr<SdlWindow> window;
};

PlatformEvent Pointer(PlatformEventType type, int finger, float x, float y) {
  return PlatformEvent::Pointer(type, finger, {x, y});
}

TEST_F(SdlWindowTest, OpensPortraitAtTheDefaultSize) {
  EXPECT_EQ(window->DrawableSize(), glm::ivec2(540, 960));
  EXPECT_EQ(window->Title(), "detective");
  window->SetTitle("案件");
  EXPECT_EQ(window->Title(), "案件");
  EXPECT_FALSE(window->IsFullscreen());
}

TEST_F(SdlWindowTest, TheMouseIsFingerZeroWhileItsButtonIsHeld) {
  Mouse(SDL_MOUSEMOTION, 5, 5);  // hovering is no finger
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  Mouse(SDL_MOUSEMOTION, 30, 40);
  Mouse(SDL_MOUSEBUTTONDOWN, 30, 40, 0, SDL_BUTTON_RIGHT);  // other buttons are ignored
  Mouse(SDL_MOUSEBUTTONUP, 31, 41);
  Mouse(SDL_MOUSEMOTION, 50, 50);
  EXPECT_EQ(window->PollEvents(), (std::vector<PlatformEvent>{Pointer(PlatformEventType::PointerDown, 0, 10, 20),
                                                              Pointer(PlatformEventType::PointerMove, 0, 30, 40),
                                                              Pointer(PlatformEventType::PointerUp, 0, 31, 41)}));
}

TEST_F(SdlWindowTest, TouchesAreNumberedFingersAtDrawablePixels) {
  Finger(SDL_FINGERDOWN, 700, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 701, 0.1f, 0.1f);
  Mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID);  // SDL's made-up mouse for the touch
  Finger(SDL_FINGERMOTION, 701, 0.2f, 0.5f);
  Finger(SDL_FINGERUP, 700, 0.5f, 0.5f);
  Finger(SDL_FINGERDOWN, 702, 1.0f, 1.0f);
  EXPECT_EQ(window->PollEvents(), (std::vector<PlatformEvent>{Pointer(PlatformEventType::PointerDown, 0, 270, 240),
                                                              Pointer(PlatformEventType::PointerDown, 1, 54, 96),
                                                              Pointer(PlatformEventType::PointerMove, 1, 108, 480),
                                                              Pointer(PlatformEventType::PointerUp, 0, 270, 480),
                                                              Pointer(PlatformEventType::PointerDown, 0, 540, 960)}));
}

TEST_F(SdlWindowTest, LosingFocusLiftsEveryFinger) {
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f);
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Mouse(SDL_MOUSEBUTTONUP, 10, 10);  // already lifted
  auto events = window->PollEvents();
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[2].type, PlatformEventType::PointerUp);
  EXPECT_EQ(events[3].type, PlatformEventType::PointerUp);
  EXPECT_EQ(events[4].type, PlatformEventType::FocusLost);
  EXPECT_EQ(events[5].type, PlatformEventType::FocusGained);
}

TEST_F(SdlWindowTest, KeysAreReportedOncePerPressAndBackIsEscape) {
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  Key(SDL_KEYUP, SDLK_ESCAPE);
  Key(SDL_KEYDOWN, SDLK_AC_BACK);
  Key(SDL_KEYDOWN, SDLK_w);
  Key(SDL_KEYDOWN, SDLK_w, true);
  Key(SDL_KEYDOWN, SDLK_LEFT);
  Key(SDL_KEYDOWN, SDLK_F7);
  auto down = [](KeyCode k) { return PlatformEvent::Key(PlatformEventType::KeyDown, k); };
  EXPECT_EQ(window->PollEvents(),
            (std::vector<PlatformEvent>{
                down(KeyCode::Escape), PlatformEvent::Key(PlatformEventType::KeyUp, KeyCode::Escape),
                down(KeyCode::Escape), down(KeyCode::W), down(KeyCode::Left), down(KeyCode::Unknown)}));
}

TEST_F(SdlWindowTest, QuitAndTheAppLifecycleArrive) {
  SDL_Event e{};
  for (Uint32 type : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND, SDL_QUIT}) {
    e.type = type;
    Push(e);
  }
  EXPECT_EQ(window->PollEvents(), (std::vector<PlatformEvent>{PlatformEvent::Of(PlatformEventType::WillEnterBackground),
                                                              PlatformEvent::Of(PlatformEventType::DidEnterForeground),
                                                              PlatformEvent::Of(PlatformEventType::Quit)}));
}

TEST_F(SdlWindowTest, DrawingGoesOnThroughResizesToAnyShape) {
  auto device = platform::SdlRenderDevice::CreateForWindow(*window, platform::SdlRenderDevice::Kind::Software);
  ASSERT_TRUE(device);
  for (glm::ivec2 size : {glm::ivec2{1, 1}, glm::ivec2{1600, 300}, glm::ivec2{300, 1600}}) {
    SDL_SetWindowSize(window->native(), size.x, size.y);
    auto events = window->PollEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), PlatformEvent::Resized(size));
    EXPECT_EQ(device->OutputSize(), size);
    device->SetRenderTarget({});
    device->Clear(platform::Color::Red());
    auto screen = device->ReadPixels({});
    EXPECT_EQ(screen.width(), size.x);
    EXPECT_EQ(screen.At(size.x - 1, size.y - 1), platform::Color32(255, 0, 0, 255));
    device->Present();
  }
}

}  // namespace
