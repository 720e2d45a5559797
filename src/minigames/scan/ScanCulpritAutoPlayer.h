#pragma once
// The built-in player of the scan-suspect minigame: it passes the scanner over both
// suspects, lifts the finger, then taps the guilty one (or, to lose on purpose, the other
// one). Pointer events only; one tap per call of Choose.
#include <optional>

#include <glm/vec2.hpp>

#include "minigames/scan/ScanCulpritMinigameManager.h"
#include "platform/core/Ref.h"
#include "platform/input/InputSystem.h"

class ScanCulpritAutoPlayer {
 public:
  explicit ScanCulpritAutoPlayer(ScanCulpritMinigameManager& manager, bool chooseGuilty = true, int fingerId = 0);

  // One frame of play. False once the tap on a suspect is done.
  bool Play(platform::InputSystem& input);
  // Plays again from the start (after a second chance), choosing as told.
  void Restart(bool chooseGuilty);

 private:
  // The middle of a suspect's button on the screen.
  std::optional<glm::vec2> SuspectOnScreen(bool left) const;

  platform::Ref<ScanCulpritMinigameManager> m_manager;
  bool m_chooseGuilty;
  int m_fingerId;
  int m_frame = 0;
  glm::vec2 m_start{0.0f};  // where the scanner lay
};
