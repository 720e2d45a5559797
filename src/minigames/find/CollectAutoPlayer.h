#pragma once
// The built-in player of the collect minigame: it taps the clues still lying in the scene,
// in slot order, with a real finger (down on the clue, lifted the next frame), leaving the
// decoys alone.
#include "game/AutoPlayFinger.h"
#include "minigames/find/CollectMinigameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class CollectAutoPlayer : public platform::Behaviour {
 public:
  static constexpr int kFingerId = 10;

  // set by content (or by whoever starts the built-in player)
  platform::Ref<CollectMinigameManager> minigame;

  void Update() override;

 private:
  bool Ready() const;
  platform::SpriteRenderer* NextClue() const;
  // Where the pointer service reads a world point: its offset in the main camera's frame.
  static glm::vec2 CursorOf(glm::vec3 world);

  AutoPlayFinger m_finger{kFingerId};
  bool m_down = false;
  glm::vec2 m_at{0.0f};
};
