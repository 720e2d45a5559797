#pragma once
// A finger on the screen for tests: put down, moved and lifted at screen positions (pixels
// from the bottom-left corner), one step of the input system per call, and a tap that runs
// the frames between. Events reach the game on the next frame, as a real finger's would.
#include <glm/vec2.hpp>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "support/TestEngine.h"

namespace support {

class Finger {
 public:
  explicit Finger(TestEngine& world, int id = 0) : m_world(world), m_id(id) {}

  void Down(glm::vec2 screen) { Input().InjectPointerDown(m_id, screen); }
  void MoveTo(glm::vec2 screen) { Input().InjectPointerMove(m_id, screen); }
  void Up(glm::vec2 screen) { Input().InjectPointerUp(m_id, screen); }

  // Down, a frame, up, a frame: a press and release where the finger lies.
  void Tap(glm::vec2 screen) {
    Down(screen);
    m_world.Step();
    Up(screen);
    m_world.Step();
  }
  // Down at `from`, `steps` moves over as many frames to `to`, then up.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 10) {
    Down(from);
    m_world.Step();
    for (int i = 1; i <= steps; ++i) {
      MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      m_world.Step();
    }
    Up(to);
    m_world.Step();
  }

 private:
  platform::InputSystem& Input() { return *m_world.engine().GetSystem<platform::InputSystem>(); }

  TestEngine& m_world;
  int m_id;
};

}  // namespace support
