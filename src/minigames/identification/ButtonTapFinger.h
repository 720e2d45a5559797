#pragma once
// The built-in player's finger on a screen button: down over the button's middle, lifted
// there on the next frame (a press and release, as a player's tap), then a frame with no
// finger so the screen sees the release before the next tap.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/RectTransformSizeLerp.h"

class ButtonTapFinger {
 public:
  explicit ButtonTapFinger(int fingerId) : m_fingerId(fingerId) {}

  // Puts the finger down over the middle of `button`'s rectangle; false when it has none.
  bool Start(const platform::Component& button);
  // One frame of a tap under way: lifts the finger, then lets the lifted frame pass.
  void Update();
  bool busy() const { return m_phase != Phase::Idle; }
  int taps() const { return m_taps; }

  // The middle of a UI rectangle on the screen (pixels from the bottom-left), if it is one.
  static std::optional<glm::vec2> ScreenCentre(const platform::Component& ui);
  // Every glide has opened and come to rest: the buttons under them are where they show.
  static bool Opened(const std::vector<platform::Ref<RectTransformSizeLerp>>& lerps);

 private:
  enum class Phase { Idle, Down, Lifted };

  int m_fingerId;
  Phase m_phase = Phase::Idle;
  glm::vec2 m_at{0.0f};
  int m_taps = 0;
};
