#pragma once
// Takes the window's events at the start of each frame: pointers and keys go to the
// input system, the size sets the game's screen frame (the portrait view inside the
// window), focus and background reach the behaviours as focus and pause, and closing the
// window asks the host to quit.
#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/input/Window.h"

namespace platform {

class WindowSystem : public EngineSystem {
 public:
  explicit WindowSystem(Window& window);
  void PollEvents(Engine& engine) override;
  // Fits the screen frame to the window's drawable area now.
  void Refit();

 private:
  Window& m_window;
};

}  // namespace platform
