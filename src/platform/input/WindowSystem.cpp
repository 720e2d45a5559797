#include "platform/input/WindowSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Letterbox.h"

namespace platform {

WindowSystem::WindowSystem(Window& window) : m_window(window) { Refit(); }

void WindowSystem::Refit() {
  PixelRect frame = Letterbox::Fit(m_window.DrawableSize());
  Screen::SetFrame(frame);
}

void WindowSystem::PollEvents(Engine& engine) {
  InputSystem* input = engine.GetSystem<InputSystem>();
  for (const PlatformEvent& e : m_window.PollEvents()) {
    switch (e.type) {
      case PlatformEventType::Quit:
        engine.RequestQuit();
        break;
      case PlatformEventType::Resized:
        Refit();
        break;
      case PlatformEventType::FocusGained:
        engine.SetFocused(true);
        break;
      case PlatformEventType::FocusLost:
        if (input) input->Enqueue(e);
        engine.SetFocused(false);
        break;
      case PlatformEventType::WillEnterBackground:
        if (input) input->Enqueue(e);
        engine.SetPaused(true);
        break;
      case PlatformEventType::DidEnterForeground:
        engine.SetPaused(false);
        break;
      default:
        if (input) input->Enqueue(e);
        break;
    }
  }
}

}  // namespace platform
