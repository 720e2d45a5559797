#pragma once
// What the window (or a test) reports to the frame loop: quitting, pointers (the mouse
// is one finger; each touch is a finger, numbered from 0 while it is down), keys, focus,
// size and the app going to the background and coming back.
// Positions are pixels of the drawable area, origin top-left, y down.
#include <glm/vec2.hpp>

#include "platform/input/KeyCode.h"

namespace platform {

enum class PlatformEventType {
  Quit,
  PointerDown,
  PointerMove,
  PointerUp,
  KeyDown,
  KeyUp,
  FocusGained,
  FocusLost,
  Resized,
  WillEnterBackground,
  DidEnterForeground,
};

struct PlatformEvent {
  PlatformEventType type = PlatformEventType::Quit;
  int fingerId = 0;
  glm::vec2 position{0.0f};
  KeyCode key = KeyCode::Unknown;
  glm::ivec2 size{0};  // Resized: the new drawable size

  static PlatformEvent Of(PlatformEventType type) { return {type, 0, {}, KeyCode::Unknown, {}}; }
  static PlatformEvent Pointer(PlatformEventType type, int fingerId, glm::vec2 position) {
    return {type, fingerId, position, KeyCode::Unknown, {}};
  }
  static PlatformEvent Key(PlatformEventType type, KeyCode key) { return {type, 0, {}, key, {}}; }
  static PlatformEvent Resized(glm::ivec2 size) { return {PlatformEventType::Resized, 0, {}, KeyCode::Unknown, size}; }

  bool operator==(const PlatformEvent&) const = default;
};

}  // namespace platform
