#pragma once
// A handle to a tween or a sequence. Handles are cheap to copy and all copies reach the same
// tween; an empty handle, or one whose tween was killed, does nothing. A killed tween never
// plays again: make a new one.
#include <memory>
#include <string>

#include "platform/anim/TweenCore.h"

namespace platform {

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : m_core(std::move(core)) {}

  explicit operator bool() const { return m_core != nullptr; }
  bool operator==(const Tween& other) const { return m_core == other.m_core; }

  // Not killed (a completed tween kept with SetAutoKill(false) is still active).
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds of one pass, or of every pass (-1 for endless loops); the delay is not counted.
  float Duration(bool includeLoops = true) const;
  // Seconds played since the start, of every pass or of the current one.
  float Elapsed(bool includeLoops = true) const;
  int CompletedLoops() const;
  int Loops() const;

  void Play();
  void Pause();
  void TogglePause();
  // Back to the start (start values set again), playing, or paused for Rewind.
  void Restart(bool includeDelay = true);
  void Rewind(bool includeDelay = true);
  // Jumps to the end: the end values are set and OnComplete runs; endless loops end their
  // current pass. A tween set to auto-kill is then killed.
  void Complete();
  // Stops the tween where it is (or at its end, completing it first); OnKill runs.
  void Kill(bool complete = false);
  // Jumps to `seconds` of the timeline (delay skipped), then plays or pauses.
  void Goto(float seconds, bool andPlay = false);

  const std::shared_ptr<TweenCore>& core() const { return m_core; }

 protected:
  // Tweens inside a sequence are controlled through their sequence only.
  bool Controllable(const char* what) const;

  std::shared_ptr<TweenCore> m_core;
};

}  // namespace platform
