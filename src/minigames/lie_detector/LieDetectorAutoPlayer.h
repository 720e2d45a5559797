#pragma once
// The built-in player of the lie detector: it watches both traces as they are drawn for a
// while, takes the one that swung the highest for the liar's, and taps that suspect (or, to
// lose on purpose, the other one) with a real finger: pointer down, a frame, pointer up. It
// waits while the step is not running or the screen fades.
#include <array>

#include <glm/vec2.hpp>

#include "minigames/lie_detector/LieDetectorCulpritMinigameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class LieDetectorAutoPlayer : public platform::Behaviour {
 public:
  static constexpr int kFingerId = 7;

  // set by content (or by whoever starts the built-in player)
  platform::Ref<LieDetectorCulpritMinigameManager> minigame;
  bool chooseGuilty = true;
  float watchSeconds = 3.5f;  // long enough to see a liar's spike, which comes 2.5 s in

  void Update() override;
  // Watches and taps again (after a second chance), choosing as told.
  void Restart(bool guilty);
  // True once its tap is over.
  bool done() const { return m_phase == Phase::Done; }
  // The trace it took for the liar's: 0 first, 1 second, -1 before it has decided.
  int suspected() const { return m_suspected; }

 private:
  enum class Phase { Watching, Lifting, Done };

  bool Ready() const;
  void Watch();
  // The tallest swing among the trace's live particles.
  static float TraceHeight(const LieDetectorBehaviour& detector);
  void Tap(bool first);
  // The middle of a suspect's button on the screen; false without one.
  bool ButtonOnScreen(bool first, glm::vec2& at) const;

  Phase m_phase = Phase::Watching;
  float m_watched = 0.0f;
  std::array<float, 2> m_heights{0.0f, 0.0f};
  int m_suspected = -1;
  glm::vec2 m_at{0.0f};
};
