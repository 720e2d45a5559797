#pragma once
// The timeline that single tweens and sequences share: a delay, passes of `duration` seconds
// repeated as the loop settings say, a play state and the callbacks.
//
// A tween created during a frame first advances in the next frame, wherever in the frame it was
// created, so the order in which components run never changes how far a tween has gone. Start
// values are read when the tween starts (after its delay), not when it is created.
//
// Callbacks: OnStart once, when the tween first starts; OnStepComplete as each pass ends;
// OnUpdate once per advance, after the values are set; OnComplete when the last pass ends (never
// for endless loops, unless completed by hand); OnKill when it is killed. A tween whose target
// object is destroyed is dropped without any callback.
#include <functional>
#include <memory>
#include <string>

#include "platform/anim/LoopType.h"
#include "platform/core/Object.h"

namespace platform {

class TweenCore {
 public:
  using Callback = std::function<void()>;

  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings.
  void SetDuration(double seconds);
  void SetDelay(float seconds);
  void SetLoops(int loops, LoopType type);
  void SetTarget(const Object* target);
  double duration() const { return m_duration; }
  float delay() const { return m_delay; }
  int loops() const { return m_loops; }
  LoopType loopType() const { return m_loopType; }
  const Object* target() const { return m_target; }
  bool unscaled = false;  // advances by real frame time, whatever the time scale
  bool autoKill = true;   // killed as soon as it completes
  std::string id;
  Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

  // State.
  bool killed() const { return m_killed; }
  bool nested() const { return m_nested; }
  bool started() const { return m_started; }
  bool complete() const { return m_complete; }
  bool playing() const { return m_playing; }
  int createdFrame() const { return m_createdFrame; }
  // Seconds of the whole timeline (loops included); negative for endless loops.
  double TotalDuration() const;
  // Seconds played since the start, loops included (delay excluded).
  double position() const { return m_position; }
  int completedLoops() const { return m_completedLoops; }
  // Whether the target was destroyed, so the tween has nothing left to move.
  virtual bool TargetGone() const;

  // The frame advance of a tween the system runs (not one inside a sequence).
  void Advance(float dt);
  // Moves the timeline to `time` (clamped to the whole timeline), setting the values and
  // calling the callbacks on the way; a sequence drives the tweens inside it through this.
  void MoveTo(double time);

  void Play();
  void Pause();
  void Complete();
  void Kill(bool complete);
  // Silently, for a destroyed target or a sequence being killed.
  void Drop();
  void Rewind(bool includeDelay);
  void Restart(bool includeDelay);
  void Goto(double time, bool andPlay);
  // A sequence takes the tween in; from then on the sequence alone drives it.
  void MarkNested() { m_nested = true; }

 protected:
  TweenCore();
  // Reads the start values (once, when the tween first starts).
  virtual void Startup() = 0;
  // Sets the values for moving from local time `from` to `to` of pass `loop` (local times run
  // backwards on the odd passes of a yoyo). `passStart` marks the first instant of a pass.
  virtual void Render(int loop, double from, double to, bool passStart) = 0;

  // After the tween is killed or dropped (a sequence lets go of its tweens).
  virtual void OnKilled() {}

  bool IsReversedPass(int loop) const { return m_loopType == LoopType::Yoyo && loop % 2 == 1; }
  // Calls a user callback; a failing one is logged and the tween goes on.
  static void Call(const Callback& fn, const char* what);

 private:
  int PassCount() const { return m_loops < 0 ? -1 : (m_loops == 0 ? 1 : m_loops); }
  bool IsLastPass() const { return m_loops >= 0 && m_loop >= PassCount() - 1; }
  void EnsureStarted();
  void Forward(double time);
  void Backward(double time);
  void RenderPass(double from, double to, bool passStart);
  void BeginPass();
  void EndPass();
  void CompleteNow();

  double m_duration = 0;
  float m_delay = 0;
  int m_loops = 1;
  LoopType m_loopType = LoopType::Restart;
  const Object* m_target = nullptr;
  std::shared_ptr<ObjectLife> m_targetLife;

  int m_createdFrame = 0;
  double m_delayElapsed = 0;
  double m_position = 0;
  int m_loop = 0;
  int m_completedLoops = 0;
  bool m_started = false;
  bool m_passPending = true;  // the current pass has not rendered its first instant yet
  bool m_complete = false;
  bool m_playing = true;
  bool m_killed = false;
  bool m_nested = false;
};

}  // namespace platform
