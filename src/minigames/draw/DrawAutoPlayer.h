#pragma once
// The built-in player's way of tracing the outline: once the step is up it puts a real
// finger down on the chalk and keeps it there, following the chalk's tip, until the whole
// path is drawn, then lifts it. The step cannot be lost, so there is no losing way.
#include <glm/vec2.hpp>

#include "game/AutoPlayFinger.h"
#include "minigames/draw/DrawMinigameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class DrawAutoPlayer : public platform::Behaviour {
 public:
  static constexpr int kFingerId = 9;

  // set by content (or by whoever starts the built-in player)
  platform::Ref<DrawMinigameManager> minigame;

  void Update() override;

  bool fingerDown() const { return m_down; }

 private:
  bool Ready() const;
  // Where the pointer service reads the chalk's tip.
  glm::vec2 TipCursor() const;

  AutoPlayFinger m_finger{kFingerId};
  bool m_down = false;
  glm::vec2 m_at{0.0f};
};
