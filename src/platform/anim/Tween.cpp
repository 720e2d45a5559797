#include "platform/anim/Tween.h"

#include "platform/core/Log.h"

namespace platform {

bool Tween::IsActive() const { return m_core && !m_core->killed(); }
bool Tween::IsPlaying() const { return IsActive() && m_core->playing() && !m_core->complete(); }
bool Tween::IsComplete() const { return m_core && m_core->complete(); }

float Tween::Duration(bool includeLoops) const {
  if (!m_core) return 0.0f;
  return static_cast<float>(includeLoops ? m_core->TotalDuration() : m_core->duration());
}

float Tween::Elapsed(bool includeLoops) const {
  if (!m_core) return 0.0f;
  if (includeLoops) return static_cast<float>(m_core->position());
  if (m_core->complete()) return static_cast<float>(m_core->duration());
  return static_cast<float>(m_core->position() - m_core->completedLoops() * m_core->duration());
}

int Tween::CompletedLoops() const { return m_core ? m_core->completedLoops() : 0; }
int Tween::Loops() const { return m_core ? m_core->loops() : 0; }

bool Tween::Controllable(const char* what) const {
  if (!m_core || m_core->killed()) return false;
  if (m_core->TargetGone()) {
    m_core->Drop();  // its target was destroyed since the last frame
    return false;
  }
  if (m_core->nested()) {
    Log::Warning(std::string("A tween inside a sequence is controlled through its sequence: ") + what + " ignored");
    return false;
  }
  return true;
}

void Tween::Play() {
  if (Controllable("Play")) m_core->Play();
}

void Tween::Pause() {
  if (Controllable("Pause")) m_core->Pause();
}

void Tween::TogglePause() {
  if (!Controllable("TogglePause")) return;
  if (m_core->playing()) {
    m_core->Pause();
  } else {
    m_core->Play();
  }
}

void Tween::Restart(bool includeDelay) {
  if (Controllable("Restart")) m_core->Restart(includeDelay);
}

void Tween::Rewind(bool includeDelay) {
  if (Controllable("Rewind")) m_core->Rewind(includeDelay);
}

void Tween::Complete() {
  if (Controllable("Complete")) m_core->Complete();
}

void Tween::Kill(bool complete) {
  if (Controllable("Kill")) m_core->Kill(complete);
}

void Tween::Goto(float seconds, bool andPlay) {
  if (Controllable("Goto")) m_core->Goto(seconds, andPlay);
}

}  // namespace platform
