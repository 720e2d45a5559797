#pragma once
// Keeps the first finger of each frame where a screen may look at it; nothing in play
// depends on it.
#include <optional>

#include "platform/input/Touch.h"
#include "services/Singleton.h"

class TouchManager : public Singleton<TouchManager> {
 public:
  // The first finger on the screen this frame, if any.
  const std::optional<platform::Touch>& firstTouch() const { return m_firstTouch; }

  void Update() override;

 private:
  std::optional<platform::Touch> m_firstTouch;
};
