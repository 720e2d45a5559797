#pragma once
// A list of steps run one after the other on the main-thread executor, optionally after an
// initial delay and repeated at a rate:
//
//   Sequence::Create()->AddAction(ShowHint).AddDelay(2).AddAction(HideHint).Run(0.5f);
//
// A sequence is shared (Create answers a shared pointer) because a run keeps it alive until
// the run ends. A routine step is a factory called at every pass, so a repeated sequence runs
// a fresh routine each time; a coroutine lambda may capture what it needs, since the run keeps
// the factory alive while its routine runs.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Coroutine.h"

namespace Brannock::Services::DevTools {

class Sequence : public std::enable_shared_from_this<Sequence> {
 public:
  using Action = std::function<void()>;
  using RoutineFactory = std::function<platform::Coroutine()>;

  // No steps, not running.
  static std::shared_ptr<Sequence> Create();
  // With a first step, started at once (an endless run when numberOfRepeat is -1).
  static std::shared_ptr<Sequence> Create(RoutineFactory firstStep, float initialDelay, float repeateRate,
                                          int numberOfRepeat);

  // Runs the action, then lets one frame pass.
  Sequence& AddAction(Action action);
  // Runs the routine to its end.
  Sequence& AddAction(RoutineFactory routine);
  template <class F>
  requires std::is_same_v<std::invoke_result_t<F&>, platform::Coroutine> Sequence& AddAction(F routine) {
    return AddAction(RoutineFactory(std::move(routine)));
  }
  // Appends a copy of the other sequence's steps.
  Sequence& AddSequence(const Sequence& seq);
  // Seconds of game time (standing still while the time scale is 0).
  Sequence& AddDelay(float seconds);
  // Seconds of real time, whatever the time scale.
  Sequence& AddRealTimeDelay(float seconds);
  Sequence& AddFrameDelay(int frames);
  // Checks the condition once per frame until it holds.
  Sequence& WaitUntil(std::function<bool()> condition);

  void Run(float delay);
  // numberOfRepeat passes (-1: endless), the first after initialDelay, the next ones
  // repeateRate seconds apart. Ignored while a run is going on.
  void RunRepeat(int numberOfRepeat, float initialDelay, float repeateRate);
  // Ends the run after the current pass.
  void Stop();
  // Ends the run before its next step.
  void StopNow();
  void Clear();
  bool IsRunning() const { return m_isRunning; }

  // The run itself, as the executor starts it.
  static platform::Coroutine RunRoutine(std::shared_ptr<Sequence> self, int numberOfRepeat, float initialDelay,
                                        float repeateRate);

 private:
  Sequence() = default;
  static platform::Coroutine RunPass(std::shared_ptr<Sequence> self);

  std::vector<RoutineFactory> m_steps;
  bool _stop = false;
  bool _stopNow = false;
  bool m_isRunning = false;
};

}  // namespace Brannock::Services::DevTools
