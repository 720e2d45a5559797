#pragma once
// The built-in player of the scan minigame: it puts a finger on the scanner, sweeps it
// across the scene to the hidden evidence (the scene's collider tagged "Evidences") and
// holds it there until the gauge is full, then lifts the finger. Pointer events only.
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "minigames/scan/ScanMinigameManager.h"
#include "platform/core/Ref.h"
#include "platform/input/InputSystem.h"

class ScanAutoPlayer {
 public:
  explicit ScanAutoPlayer(ScanMinigameManager& manager, int fingerId = 0);

  // One frame of play. False once the scan is complete and the finger is up.
  bool Play(platform::InputSystem& input);

 private:
  std::optional<glm::vec3> EvidencePosition() const;

  platform::Ref<ScanMinigameManager> m_manager;
  int m_fingerId;
  bool m_down = false;
  glm::vec2 m_at{0.0f};
};
