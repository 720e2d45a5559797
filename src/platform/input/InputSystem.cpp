#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"

namespace platform {
namespace {

bool IsPointer(PlatformEventType t) {
  return t == PlatformEventType::PointerDown || t == PlatformEventType::PointerMove ||
         t == PlatformEventType::PointerUp;
}

bool IsKey(PlatformEventType t) { return t == PlatformEventType::KeyDown || t == PlatformEventType::KeyUp; }

bool IsCancel(PlatformEventType t) {
  return t == PlatformEventType::FocusLost || t == PlatformEventType::WillEnterBackground;
}

bool Finished(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

float MoveTowards(float value, float target, float step) {
  if (std::abs(target - value) <= step) return target;
  return value + (target > value ? step : -step);
}

}  // namespace

InputSystem::InputSystem() {
  m_axes.push_back({"Horizontal", {KeyCode::Left, KeyCode::A}, {KeyCode::Right, KeyCode::D}, 0});
  m_axes.push_back({"Vertical", {KeyCode::Down, KeyCode::S}, {KeyCode::Up, KeyCode::W}, 0});
}

// ---- The queue ----

void InputSystem::Enqueue(const PlatformEvent& windowEvent) {
  if (!IsPointer(windowEvent.type) && !IsKey(windowEvent.type) && !IsCancel(windowEvent.type)) return;
  PlatformEvent e = windowEvent;
  if (IsPointer(e.type)) e.position = Screen::FromWindow(e.position);
  m_queue.push_back(e);
}

void InputSystem::InjectPointerDown(int fingerId, glm::vec2 p) {
  m_queue.push_back(PlatformEvent::Pointer(PlatformEventType::PointerDown, fingerId, p));
}
void InputSystem::InjectPointerMove(int fingerId, glm::vec2 p) {
  m_queue.push_back(PlatformEvent::Pointer(PlatformEventType::PointerMove, fingerId, p));
}
void InputSystem::InjectPointerUp(int fingerId, glm::vec2 p) {
  m_queue.push_back(PlatformEvent::Pointer(PlatformEventType::PointerUp, fingerId, p));
}
void InputSystem::InjectKeyDown(KeyCode key) { m_queue.push_back(PlatformEvent::Key(PlatformEventType::KeyDown, key)); }
void InputSystem::InjectKeyUp(KeyCode key) { m_queue.push_back(PlatformEvent::Key(PlatformEventType::KeyUp, key)); }

void InputSystem::PollEvents(Engine& engine) {
  BeginFrame();
  while (!m_queue.empty() && Apply(m_queue.front())) {
    m_frameEvents.push_back(m_queue.front());
    m_queue.pop_front();
  }
  UpdateAxes(engine.time().unscaledDeltaTime);
}

void InputSystem::BeginFrame() {
  // What ended last frame is gone; what went down or moved is now only held.
  std::erase_if(m_touches, Finished);
  for (Touch& t : m_touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.0f);
  }
  m_wentDown.clear();
  m_wentUp.clear();
  m_frameEvents.clear();
}

bool InputSystem::Apply(const PlatformEvent& event) {
  if (IsPointer(event.type)) return ApplyPointer(event);
  if (IsKey(event.type)) return ApplyKey(event);
  return CancelEverything();
}

// ---- Fingers ----

Touch* InputSystem::TouchOf(int fingerId) {
  for (Touch& t : m_touches) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

const Touch* InputSystem::FindTouch(int fingerId) const { return const_cast<InputSystem*>(this)->TouchOf(fingerId); }

bool InputSystem::ApplyPointer(const PlatformEvent& e) {
  Touch* touch = TouchOf(e.fingerId);
  if (touch && touch->phase == TouchPhase::Began) return false;  // the press shows alone this frame
  if (touch && Finished(*touch)) {
    if (e.type == PlatformEventType::PointerDown) return false;  // the lift shows first
    return true;                                                 // a finger already lifted has nothing more to say
  }
  if (e.fingerId == 0) m_mousePosition = e.position;
  if (e.type == PlatformEventType::PointerDown) {
    if (!touch) {
      m_touches.push_back({e.fingerId, e.position, glm::vec2(0.0f), TouchPhase::Began});
      return true;
    }
  } else if (!touch) {
    return true;  // a pointer moving or lifted without being down (a hovering mouse)
  }
  glm::vec2 moved = e.position - touch->position;
  touch->deltaPosition += moved;
  touch->position = e.position;
  if (e.type == PlatformEventType::PointerUp)
    touch->phase = TouchPhase::Ended;
  else if (touch->deltaPosition != glm::vec2(0.0f))
    touch->phase = TouchPhase::Moved;
  return true;
}

// ---- Keys ----

bool InputSystem::ApplyKey(const PlatformEvent& e) {
  if (e.type == PlatformEventType::KeyDown) {
    if (m_held.count(e.key)) return true;  // the keyboard repeating a held key
    if (m_wentUp.count(e.key)) return false;
    m_held.insert(e.key);
    m_wentDown.insert(e.key);
    return true;
  }
  if (!m_held.count(e.key)) return true;
  if (m_wentDown.count(e.key)) return false;
  m_held.erase(e.key);
  m_wentUp.insert(e.key);
  return true;
}

bool InputSystem::CancelEverything() {
  if (!m_wentDown.empty()) return false;
  for (const Touch& t : m_touches) {
    if (t.phase == TouchPhase::Began) return false;
  }
  for (Touch& t : m_touches) {
    if (!Finished(t)) t.phase = TouchPhase::Canceled;
  }
  m_wentUp.insert(m_held.begin(), m_held.end());
  m_held.clear();
  return true;
}

// ---- Axes ----

float InputSystem::Raw(const Axis& axis) const {
  auto any = [this](const std::vector<KeyCode>& keys) {
    return std::any_of(keys.begin(), keys.end(), [this](KeyCode k) { return KeyHeld(k); });
  };
  return (any(axis.positive) ? 1.0f : 0.0f) - (any(axis.negative) ? 1.0f : 0.0f);
}

void InputSystem::UpdateAxes(float dt) {
  for (Axis& axis : m_axes) {
    float target = Raw(axis);
    if (target == 0) {
      axis.value = MoveTowards(axis.value, 0, kAxisGravity * dt);
      continue;
    }
    if (axis.value * target < 0) axis.value = 0;  // reversing starts from rest
    axis.value = MoveTowards(axis.value, target, kAxisSensitivity * dt);
  }
}

bool InputSystem::ReadAxis(const std::string& name, bool raw, float& value) const {
  for (const Axis& axis : m_axes) {
    if (axis.name == name) {
      value = raw ? Raw(axis) : axis.value;
      return true;
    }
  }
  return false;
}

}  // namespace platform
