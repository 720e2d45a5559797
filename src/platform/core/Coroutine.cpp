#include "platform/core/Coroutine.h"

#include <exception>

#include "platform/core/CoroutineScheduler.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

std::coroutine_handle<> Coroutine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation && p.routine && !p.routine->done) {
    p.routine->leaf = p.continuation;
    return p.continuation;
  }
  if (p.routine) p.routine->done = true;
  return std::noop_coroutine();
}

void Coroutine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("Timed sequence ended by an error: ") + e.what());
  } catch (...) {
    Log::Error("Timed sequence ended by an unknown error");
  }
  // The whole chain ends: its outer sequences are not resumed.
  if (routine) routine->done = true;
  continuation = {};
}

std::coroutine_handle<> Coroutine::await_suspend(Handle parent) noexcept {
  promise_type& child = m_handle.promise();
  child.routine = parent.promise().routine;
  child.continuation = parent;
  if (child.routine) child.routine->leaf = m_handle;
  return m_handle;
}

bool CoroutineHandle::IsRunning() const { return m_routine && !m_routine->done && !m_routine->stopped; }

void CoroutineHandle::await_suspend(Coroutine::Handle h) const noexcept {
  WaitState w;
  w.kind = WaitKind::Routine;
  w.other = m_routine;
  detail::Suspend(h, std::move(w));
}

namespace detail {
void Suspend(Coroutine::Handle h, WaitState wait) {
  Routine* r = h.promise().routine;
  if (!r) return;
  wait.startFrame = Time::frameCount();
  r->wait = std::move(wait);
  r->leaf = h;
}
}  // namespace detail

void NextFrame::await_suspend(Coroutine::Handle h) const {
  WaitState w;
  w.kind = WaitKind::Frames;
  w.frames = 1;
  detail::Suspend(h, std::move(w));
}

void WaitForFrames::await_suspend(Coroutine::Handle h) const {
  WaitState w;
  w.kind = WaitKind::Frames;
  w.frames = m_frames < 1 ? 1 : m_frames;
  detail::Suspend(h, std::move(w));
}

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
  WaitState w;
  w.kind = WaitKind::GameSeconds;
  w.until = Time::State().time + m_seconds;
  detail::Suspend(h, std::move(w));
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const {
  WaitState w;
  w.kind = WaitKind::RealSeconds;
  w.until = Time::State().realtimeSinceStartup + m_seconds;
  detail::Suspend(h, std::move(w));
}

void WaitForEndOfFrame::await_suspend(Coroutine::Handle h) const {
  WaitState w;
  w.kind = WaitKind::EndOfFrame;
  detail::Suspend(h, std::move(w));
}

void WaitUntil::await_suspend(Coroutine::Handle h) const {
  WaitState w;
  w.kind = WaitKind::Until;
  w.condition = m_condition;
  detail::Suspend(h, std::move(w));
}

void WaitWhile::await_suspend(Coroutine::Handle h) const {
  WaitState w;
  w.kind = WaitKind::Until;
  auto c = m_condition;
  w.condition = [c] { return !c(); };
  detail::Suspend(h, std::move(w));
}

}  // namespace platform
