#pragma once
// Keeps every running timed sequence and resumes those whose wait is over.
#include <memory>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/Object.h"

namespace platform {

class Behaviour;

struct Routine {
  Coroutine root;
  const Behaviour* owner = nullptr;
  std::shared_ptr<ObjectLife> ownerLife;
  std::coroutine_handle<> leaf;
  WaitState wait;
  bool done = false;
  bool stopped = false;
  bool running = false;
};

class CoroutineScheduler {
 public:
  ~CoroutineScheduler();
  // Starts at once: the sequence runs until its first wait.
  std::shared_ptr<Routine> Start(const Behaviour* owner, Coroutine coroutine);
  void Stop(const std::shared_ptr<Routine>& routine);
  void StopAllOf(const Behaviour* owner);
  // The per-frame pass after Update (waits on time, frames, conditions, other sequences).
  void ResumeWaiting(int frameCount, double gameTime, double realTime);
  // The pass after rendering.
  void ResumeEndOfFrame();
  void Clear();
  size_t RunningCount() const;

 private:
  void Resume(const std::shared_ptr<Routine>& routine);
  void Retire(const std::shared_ptr<Routine>& routine);
  static bool Ready(const Routine& routine, int frameCount, double gameTime, double realTime);
  // A sequence outliving its behaviour (one that slipped past StopAllOf) is dropped unresumed.
  static bool OwnerGone(const Routine& routine);
  std::vector<std::shared_ptr<Routine>> m_routines;
};

}  // namespace platform
