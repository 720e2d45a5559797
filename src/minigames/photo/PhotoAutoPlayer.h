#pragma once
// The built-in player's way of photographing the scene: it drags the viewfinder with a real
// finger from where it rests onto the first evidence not yet photographed, lifts the finger
// and waits there while the viewfinder focuses, then goes on to the next.
#include "game/AutoPlayFinger.h"
#include "minigames/photo/PhotoMinigameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class PhotoAutoPlayer : public platform::Behaviour {
 public:
  static constexpr int kMoveFrames = 12;
  static constexpr int kFingerId = 8;

  // set by content (or by whoever starts the built-in player)
  platform::Ref<PhotoMinigameManager> minigame;

  void Update() override;

 private:
  enum class Phase { Idle, Moving, Waiting };

  bool Ready() const;
  PhotoEvidence* NextEvidence() const;
  void Begin(PhotoEvidence& evidence);

  AutoPlayFinger m_finger{kFingerId};
  Phase m_phase = Phase::Idle;
  platform::Ref<PhotoEvidence> m_target;
  glm::vec2 m_from{0.0f};  // where the pointer service reads the finger
  glm::vec2 m_to{0.0f};
  int m_frame = 0;
};
