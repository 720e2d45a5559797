#include "platform/anim/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

namespace {
// Passes walked one by one in a single advance before the rest are skipped over; only a very
// short looping tween after a long stall gets there.
constexpr int kMaxPassesPerMove = 1000;
}  // namespace

TweenCore::TweenCore() : m_createdFrame(Time::frameCount()) {}

void TweenCore::SetDuration(double seconds) { m_duration = std::max(0.0, seconds); }
void TweenCore::SetDelay(float seconds) { m_delay = std::max(0.0f, seconds); }

void TweenCore::SetLoops(int loops, LoopType type) {
  m_loops = loops < 0 ? -1 : loops;
  m_loopType = type;
}

void TweenCore::SetTarget(const Object* target) {
  m_target = target;
  m_targetLife = target ? target->Life() : nullptr;
}

double TweenCore::TotalDuration() const {
  if (m_loops < 0) return -1.0;
  return m_duration * PassCount();
}

bool TweenCore::TargetGone() const { return m_targetLife && !m_targetLife->alive; }

void TweenCore::Call(const Callback& fn, const char* what) {
  if (!fn) return;
  Callback copy = fn;  // the callback may replace itself while it runs
  try {
    copy();
  } catch (const std::exception& e) {
    Log::Error(std::string("Tween ") + what + ": " + e.what());
  }
}

void TweenCore::Advance(float dt) {
  if (m_killed || m_nested || !m_playing) return;
  if (m_complete) {
    if (autoKill) Kill(false);
    return;
  }
  if (m_delayElapsed < m_delay) {
    m_delayElapsed += dt;
    if (m_delayElapsed < m_delay) return;
    dt = static_cast<float>(m_delayElapsed - m_delay);
    m_delayElapsed = m_delay;
  }
  MoveTo(m_position + dt);
  if (m_complete && autoKill && !m_killed) Kill(false);
}

void TweenCore::EnsureStarted() {
  if (m_started) return;
  m_started = true;
  m_passPending = true;
  // OnStart first, so whatever it sets up is where the tween starts from.
  Call(onStart, "OnStart");
  if (!m_killed) Startup();
}

void TweenCore::MoveTo(double time) {
  if (m_killed) return;
  const double total = TotalDuration();
  if (total >= 0) time = std::min(time, total);
  time = std::max(time, 0.0);
  const bool wasComplete = m_complete;
  EnsureStarted();
  if (m_killed) return;
  if (time >= m_position) {
    Forward(time);
  } else {
    Backward(time);
  }
  if (m_killed) return;
  Call(onUpdate, "OnUpdate");
  if (m_complete && !wasComplete && !m_killed) Call(onComplete, "OnComplete");
}

void TweenCore::RenderPass(double from, double to, bool passStart) {
  const double d = m_duration;
  from = std::clamp(from, 0.0, d);
  to = std::clamp(to, 0.0, d);
  if (IsReversedPass(m_loop)) {
    from = d - from;
    to = d - to;
  }
  Render(m_loop, from, to, passStart);
}

void TweenCore::BeginPass() {
  m_passPending = false;
  RenderPass(0.0, 0.0, true);
}

void TweenCore::EndPass() {
  ++m_completedLoops;
  if (IsLastPass()) m_complete = true;
  Call(onStepComplete, "OnStepComplete");
}

void TweenCore::Forward(double time) {
  if (m_complete) return;
  const double d = m_duration;
  if (m_passPending) BeginPass();
  for (int walked = 0; walked < kMaxPassesPerMove; ++walked) {
    if (m_killed) return;
    const double passStart = m_loop * d;
    const double passEnd = passStart + d;
    if (d > 0 && time < passEnd) {
      RenderPass(m_position - passStart, time - passStart, false);
      m_position = time;
      return;
    }
    RenderPass(m_position - passStart, d, false);
    m_position = passEnd;
    EndPass();
    if (m_complete || m_killed) return;
    ++m_loop;
    BeginPass();
    // A pass of no length takes one advance of its own when the loops never end.
    if (d <= 0 && m_loops < 0) return;
    if (d > 0 && time <= m_position) return;
  }
  if (d <= 0 || m_killed) return;
  // Skip the passes that were not walked, landing in the pass the time falls in.
  int skipTo = static_cast<int>(std::floor(time / d));
  if (m_loops >= 0) skipTo = std::min(skipTo, PassCount() - 1);
  m_completedLoops += skipTo - m_loop;
  m_loop = skipTo;
  m_position = m_loop * d;
  BeginPass();
  Forward(time);
}

void TweenCore::Backward(double time) {
  m_complete = false;
  const double d = m_duration;
  if (d <= 0) return;
  int targetLoop = static_cast<int>(std::floor(time / d));
  if (m_loops >= 0) targetLoop = std::min(targetLoop, PassCount() - 1);
  double from = m_position - m_loop * d;
  while (m_loop > targetLoop && !m_killed) {
    RenderPass(from, 0.0, false);
    --m_loop;
    from = d;  // the pass before is entered at its end
  }
  if (m_killed) return;
  RenderPass(from, time - m_loop * d, false);
  m_position = time;
  m_completedLoops = m_loop;
  if (time <= 0.0) m_passPending = true;  // playing forward again begins the first pass anew
}

void TweenCore::CompleteNow() {
  if (m_killed || m_complete) return;
  EnsureStarted();
  if (m_killed) return;
  if (m_loops >= 0) {
    MoveTo(TotalDuration());
    return;
  }
  // Endless loops complete at the end of the pass they are in.
  if (m_passPending) BeginPass();
  const double passStart = m_loop * m_duration;
  RenderPass(m_position - passStart, m_duration, false);
  m_position = passStart + m_duration;
  ++m_completedLoops;
  m_complete = true;
  Call(onStepComplete, "OnStepComplete");
  if (!m_killed) Call(onUpdate, "OnUpdate");
  if (!m_killed) Call(onComplete, "OnComplete");
}

void TweenCore::Play() {
  if (!m_killed) m_playing = true;
}

void TweenCore::Pause() {
  if (!m_killed) m_playing = false;
}

void TweenCore::Complete() {
  if (m_killed) return;
  CompleteNow();
  if (m_complete && autoKill && !m_nested) Kill(false);
}

void TweenCore::Kill(bool complete) {
  if (m_killed) return;
  if (complete) CompleteNow();
  if (m_killed) return;
  m_killed = true;
  OnKilled();
  Call(onKill, "OnKill");
}

void TweenCore::Drop() {
  if (m_killed) return;
  m_killed = true;
  OnKilled();
}

void TweenCore::Rewind(bool includeDelay) {
  if (m_killed) return;
  if (m_started && m_position > 0) Backward(0.0);
  m_loop = 0;
  m_completedLoops = 0;
  m_position = 0;
  m_complete = false;
  m_passPending = true;
  m_delayElapsed = includeDelay ? 0.0 : m_delay;
  m_playing = false;
}

void TweenCore::Restart(bool includeDelay) {
  if (m_killed) return;
  Rewind(includeDelay);
  m_playing = true;
}

void TweenCore::Goto(double time, bool andPlay) {
  if (m_killed) return;
  m_delayElapsed = m_delay;
  MoveTo(time);
  if (!m_killed) m_playing = andPlay;
}

}  // namespace platform
