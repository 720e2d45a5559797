#pragma once
// Turns the pointer and key events of the window (or of a test) into the state that
// Input answers for one frame. Events wait in a queue and are taken in order at the start
// of each frame, so each finger and each key changes state at most once a frame: a finger
// put down and lifted between two frames is seen down in one frame and up in the next, and
// a drag shows in the frame after the finger went down. Everything after such an event
// waits with it, so the order of events is kept.
//
// The axes "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows, S/W)
// move toward -1, 0 or 1 at 3 units a second of real time, jump to 0 first when a key
// reverses them, and fall back to 0 at 3 units a second when released.
#include <deque>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/PlatformEvent.h"
#include "platform/input/Touch.h"

namespace platform {

class InputSystem : public EngineSystem {
 public:
  InputSystem();

  // An event from the window: positions in drawable pixels, origin top-left. Losing the
  // focus or going to the background cancels the fingers and releases the keys; events
  // other than pointers, keys and those two are not input and are left out.
  void Enqueue(const PlatformEvent& windowEvent);
  // Events from a test, at screen positions (pixels, origin bottom-left) as Input reports them.
  void InjectPointerDown(int fingerId, glm::vec2 screenPosition);
  void InjectPointerMove(int fingerId, glm::vec2 screenPosition);
  void InjectPointerUp(int fingerId, glm::vec2 screenPosition);
  void InjectKeyDown(KeyCode key);
  void InjectKeyUp(KeyCode key);
  bool pending() const { return !m_queue.empty(); }

  void PollEvents(Engine& engine) override;

  // The state of this frame.
  const std::vector<Touch>& touches() const { return m_touches; }
  const Touch* FindTouch(int fingerId) const;
  glm::vec2 mousePosition() const { return m_mousePosition; }
  bool KeyHeld(KeyCode key) const { return m_held.count(key) != 0; }
  bool KeyWentDown(KeyCode key) const { return m_wentDown.count(key) != 0; }
  bool KeyWentUp(KeyCode key) const { return m_wentUp.count(key) != 0; }
  // False when there is no axis of that name.
  bool ReadAxis(const std::string& name, bool raw, float& value) const;
  // The events taken this frame, in order, at screen positions (origin bottom-left).
  const std::vector<PlatformEvent>& frameEvents() const { return m_frameEvents; }

  static constexpr float kAxisSensitivity = 3.0f;
  static constexpr float kAxisGravity = 3.0f;

 private:
  struct Axis {
    std::string name;
    std::vector<KeyCode> negative;
    std::vector<KeyCode> positive;
    float value = 0;
  };

  void BeginFrame();
  // False when the event must wait for the next frame.
  bool Apply(const PlatformEvent& event);
  bool ApplyPointer(const PlatformEvent& event);
  bool ApplyKey(const PlatformEvent& event);
  bool CancelEverything();
  Touch* TouchOf(int fingerId);
  float Raw(const Axis& axis) const;
  void UpdateAxes(float dt);

  std::deque<PlatformEvent> m_queue;
  std::vector<PlatformEvent> m_frameEvents;
  std::vector<Touch> m_touches;  // in the order the fingers went down
  glm::vec2 m_mousePosition{0.0f};
  std::set<KeyCode> m_held;
  std::set<KeyCode> m_wentDown;
  std::set<KeyCode> m_wentUp;
  std::vector<Axis> m_axes;
};

}  // namespace platform
