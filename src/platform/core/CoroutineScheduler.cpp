#include "platform/core/CoroutineScheduler.h"

#include <algorithm>

#include "platform/core/Behaviour.h"

namespace platform {

CoroutineScheduler::~CoroutineScheduler() { Clear(); }

std::shared_ptr<Routine> CoroutineScheduler::Start(const Behaviour* owner, Coroutine coroutine) {
  auto routine = std::make_shared<Routine>();
  if (!coroutine) {
    routine->done = true;
    return routine;
  }
  routine->owner = owner;
  if (owner) routine->ownerLife = owner->Life();
  routine->root = std::move(coroutine);
  routine->root.handle().promise().routine = routine.get();
  routine->leaf = routine->root.handle();
  m_routines.push_back(routine);
  Resume(routine);
  return routine;
}

void CoroutineScheduler::Resume(const std::shared_ptr<Routine>& routine) {
  routine->wait = WaitState{};
  routine->running = true;
  routine->leaf.resume();
  routine->running = false;
  if (routine->done || routine->stopped) Retire(routine);
}

void CoroutineScheduler::Retire(const std::shared_ptr<Routine>& routine) {
  // Destroying the outermost frame destroys the awaited inner ones with it.
  routine->stopped = routine->stopped || !routine->done;
  routine->done = true;
  routine->wait = WaitState{};
  routine->root = Coroutine();
  auto it = std::find(m_routines.begin(), m_routines.end(), routine);
  if (it != m_routines.end()) m_routines.erase(it);
}

void CoroutineScheduler::Stop(const std::shared_ptr<Routine>& routine) {
  if (!routine || routine->done) return;
  routine->stopped = true;
  // A sequence that stops itself ends when it next waits.
  if (!routine->running) Retire(routine);
}

void CoroutineScheduler::StopAllOf(const Behaviour* owner) {
  auto snapshot = m_routines;
  for (auto& r : snapshot) {
    if (r->owner == owner) Stop(r);
  }
}

bool CoroutineScheduler::Ready(const Routine& r, int frameCount, double gameTime, double realTime) {
  const WaitState& w = r.wait;
  switch (w.kind) {
    case WaitKind::None:
      return frameCount > w.startFrame;
    case WaitKind::Frames:
      return frameCount >= w.startFrame + w.frames;
    case WaitKind::GameSeconds:
      return frameCount > w.startFrame && gameTime >= w.until;
    case WaitKind::RealSeconds:
      return frameCount > w.startFrame && realTime >= w.until;
    case WaitKind::EndOfFrame:
      return false;
    case WaitKind::Until:
      return frameCount > w.startFrame && w.condition && w.condition();
    case WaitKind::Routine:
      return !w.other || w.other->done || w.other->stopped;
  }
  return false;
}

bool CoroutineScheduler::OwnerGone(const Routine& r) { return r.ownerLife && !r.ownerLife->alive; }

void CoroutineScheduler::ResumeWaiting(int frameCount, double gameTime, double realTime) {
  auto snapshot = m_routines;
  for (auto& r : snapshot) {
    if (r->done || r->stopped || r->running) continue;
    if (OwnerGone(*r)) {
      Stop(r);  // never resumed: it would read what its owner held
      continue;
    }
    if (Ready(*r, frameCount, gameTime, realTime)) Resume(r);
  }
}

void CoroutineScheduler::ResumeEndOfFrame() {
  auto snapshot = m_routines;
  for (auto& r : snapshot) {
    if (r->done || r->stopped || r->running) continue;
    if (OwnerGone(*r)) {
      Stop(r);
      continue;
    }
    if (r->wait.kind == WaitKind::EndOfFrame) Resume(r);
  }
}

void CoroutineScheduler::Clear() {
  auto snapshot = std::move(m_routines);
  m_routines.clear();
  for (auto& r : snapshot) {
    r->stopped = true;
    r->done = true;
    r->root = Coroutine();
  }
}

size_t CoroutineScheduler::RunningCount() const { return m_routines.size(); }

}  // namespace platform
