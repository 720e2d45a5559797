#include "services/Sequence.h"

#include <utility>

#include "platform/core/Time.h"
#include "services/MainThreadExecutor.h"

namespace Brannock::Services::DevTools {
namespace {

// The steps' routines take what they need by value: a routine outlives the call that made it.
platform::Coroutine ActionThenFrame(Sequence::Action action) {
  action();
  co_await platform::NextFrame{};
}

platform::Coroutine GameDelay(float seconds) { co_await platform::WaitForSeconds{seconds}; }

platform::Coroutine RealTimeDelay(float seconds) { co_await platform::WaitForSecondsRealtime{seconds}; }

platform::Coroutine FrameDelay(int frames) {
  if (frames > 0) co_await platform::WaitForFrames{frames};
}

platform::Coroutine Until(std::function<bool()> condition) { co_await platform::WaitUntil{std::move(condition)}; }

// Clears the running flag however the run ends, also when its owner stops it.
struct RunningScope {
  bool& flag;
  explicit RunningScope(bool& f) : flag(f) { flag = true; }
  ~RunningScope() { flag = false; }
  RunningScope(const RunningScope&) = delete;
  RunningScope& operator=(const RunningScope&) = delete;
};

}  // namespace

std::shared_ptr<Sequence> Sequence::Create() { return std::shared_ptr<Sequence>(new Sequence()); }

std::shared_ptr<Sequence> Sequence::Create(RoutineFactory firstStep, float initialDelay, float repeateRate,
                                           int numberOfRepeat) {
  std::shared_ptr<Sequence> sequence = Create();
  if (firstStep) sequence->AddAction(std::move(firstStep));
  sequence->RunRepeat(numberOfRepeat, initialDelay, repeateRate);
  return sequence;
}

Sequence& Sequence::AddAction(Action action) {
  m_steps.push_back([action = std::move(action)] { return ActionThenFrame(action); });
  return *this;
}

Sequence& Sequence::AddAction(RoutineFactory routine) {
  m_steps.push_back(std::move(routine));
  return *this;
}

Sequence& Sequence::AddSequence(const Sequence& seq) {
  std::vector<RoutineFactory> copy = seq.m_steps;  // the sequence may be this one
  m_steps.insert(m_steps.end(), copy.begin(), copy.end());
  return *this;
}

Sequence& Sequence::AddDelay(float seconds) {
  m_steps.push_back([seconds] { return GameDelay(seconds); });
  return *this;
}

Sequence& Sequence::AddRealTimeDelay(float seconds) {
  m_steps.push_back([seconds] { return RealTimeDelay(seconds); });
  return *this;
}

Sequence& Sequence::AddFrameDelay(int frames) {
  m_steps.push_back([frames] { return FrameDelay(frames); });
  return *this;
}

Sequence& Sequence::WaitUntil(std::function<bool()> condition) {
  m_steps.push_back([condition = std::move(condition)] { return Until(condition); });
  return *this;
}

void Sequence::Run(float delay) { RunRepeat(1, delay, 0); }

void Sequence::RunRepeat(int numberOfRepeat, float initialDelay, float repeateRate) {
  if (m_isRunning) return;
  _stop = false;
  _stopNow = false;
  MainThreadExecutor::StartSequence(shared_from_this(), numberOfRepeat, initialDelay, repeateRate);
}

void Sequence::Stop() { _stop = true; }

void Sequence::StopNow() { _stopNow = true; }

void Sequence::Clear() { m_steps.clear(); }

platform::Coroutine Sequence::RunPass(std::shared_ptr<Sequence> self) {
  for (size_t i = 0; i < self->m_steps.size(); ++i) {
    if (self->_stopNow) break;
    // A copy, so that a step may clear or extend the list while its routine runs.
    RoutineFactory step = self->m_steps[i];
    co_await step();
  }
}

platform::Coroutine Sequence::RunRoutine(std::shared_ptr<Sequence> self, int numberOfRepeat, float initialDelay,
                                         float repeateRate) {
  RunningScope running(self->m_isRunning);
  int remaining = numberOfRepeat;
  if (initialDelay > 0) co_await platform::WaitForSeconds{initialDelay};
  for (;;) {
    const int passFrame = platform::Time::frameCount();
    co_await RunPass(self);
    if (self->_stop || self->_stopNow) break;
    const bool endless = numberOfRepeat == -1;
    if (!endless && --remaining <= 0) break;
    if (repeateRate > 0) {
      co_await platform::WaitForSeconds{repeateRate};
    } else if (endless && platform::Time::frameCount() == passFrame) {
      // An endless run whose pass took no frame would never let the game go on.
      co_await platform::NextFrame{};
    }
  }
}

}  // namespace Brannock::Services::DevTools
