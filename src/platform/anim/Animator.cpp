#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

// Passes of a looping clip whose events are called in one advance; after a long stall the rest
// are skipped over.
constexpr int kMaxPassesPerAdvance = 100;

const char* TypeName(AnimatorControllerParameterType type) {
  switch (type) {
    case AnimatorControllerParameterType::Float:
      return "float";
    case AnimatorControllerParameterType::Int:
      return "int";
    case AnimatorControllerParameterType::Bool:
      return "bool";
    case AnimatorControllerParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

}  // namespace

// ---- Parameters ----

void Animator::Bind() const {
  if (m_bound == runtimeAnimatorController) return;
  m_bound = runtimeAnimatorController;
  m_values.clear();
  m_state = nullptr;
  if (!m_bound) return;
  for (const auto& p : m_bound->parameters()) m_values[p.name] = {p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
}

const Animator::Value* Animator::Find(const std::string& name, AnimatorControllerParameterType type,
                                      const char* what) const {
  Bind();
  auto it = m_values.find(name);
  if (it == m_values.end()) {
    Log::Warning(std::string("Animator on '") + gameObject().name + "': no parameter '" + name + "' (" + what + ")");
    return nullptr;
  }
  if (it->second.type != type) {
    Log::Warning(std::string("Animator on '") + gameObject().name + "': parameter '" + name + "' is a " +
                 TypeName(it->second.type) + ", not a " + TypeName(type) + " (" + what + ")");
    return nullptr;
  }
  return &it->second;
}

Animator::Value* Animator::Find(const std::string& name, AnimatorControllerParameterType type, const char* what) {
  return const_cast<Value*>(static_cast<const Animator*>(this)->Find(name, type, what));
}

void Animator::SetTrigger(const std::string& name) {
  if (Value* v = Find(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) v->b = true;
}

void Animator::ResetTrigger(const std::string& name) {
  if (Value* v = Find(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) v->b = false;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (Value* v = Find(name, AnimatorControllerParameterType::Bool, "SetBool")) v->b = value;
}

bool Animator::GetBool(const std::string& name) const {
  const Value* v = Find(name, AnimatorControllerParameterType::Bool, "GetBool");
  return v && v->b;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (Value* v = Find(name, AnimatorControllerParameterType::Float, "SetFloat")) v->f = value;
}

float Animator::GetFloat(const std::string& name) const {
  const Value* v = Find(name, AnimatorControllerParameterType::Float, "GetFloat");
  return v ? v->f : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
  if (Value* v = Find(name, AnimatorControllerParameterType::Int, "SetInteger")) v->i = value;
}

int Animator::GetInteger(const std::string& name) const {
  const Value* v = Find(name, AnimatorControllerParameterType::Int, "GetInteger");
  return v ? v->i : 0;
}

// ---- States ----

void Animator::Play(const std::string& stateName, int /*layer*/, float normalizedTime) {
  if (!HasState(0, stateName)) {
    Log::Warning("Animator on '" + gameObject().name + "': no state '" + stateName + "' to play");
    return;
  }
  m_playPending = true;
  m_playState = stateName;
  m_playNormalizedTime = std::max(0.0f, normalizedTime);
}

bool Animator::HasState(int layer, const std::string& stateName) const {
  Bind();
  return layer <= 0 && m_bound && m_bound->FindState(stateName);
}

const AnimatorState* Animator::CurrentOrDefault() const {
  Bind();
  if (m_state) return m_state;
  return m_bound ? m_bound->DefaultState() : nullptr;
}

double Animator::Length(const AnimatorState& state) {
  // A state without a clip of its own counts its time in seconds.
  const double length = state.motion ? state.motion->length : 0.0;
  return length > 0.0 ? length : 1.0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
  AnimatorStateInfo info;
  const AnimatorState* state = layerIndex == 0 ? CurrentOrDefault() : nullptr;
  if (!state) return info;
  info.name = state->name;
  info.length = state->motion ? state->motion->length : 0.0f;
  info.speed = state->speed;
  info.loop = state->motion && state->motion->isLooping;
  info.normalizedTime = m_state ? static_cast<float>(m_time / Length(*state)) : 0.0f;
  return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
  const AnimatorState* state = layerIndex == 0 ? CurrentOrDefault() : nullptr;
  if (!state || !state->motion) return {};
  return {AnimatorClipInfo{state->motion, 1.0f}};
}

bool Animator::Playing() const { return IsAlive() && isActiveAndEnabled(); }

void Animator::EnterState(const AnimatorState& state, double time) {
  // Held while its events run, in case one of them replaces the controller.
  const auto hold = m_bound;
  m_state = &state;
  m_time = time;
  Sample();
  if (time <= 0.0 && state.motion) FireEventsIn(*state.motion, 0.0, 0.0, true);
}

void Animator::Sample() const {
  if (!m_state || !m_state->motion) return;
  const AnimationClip& clip = *m_state->motion;
  double t = m_time;
  if (clip.length > 0.0f)
    t = clip.isLooping ? std::fmod(t, static_cast<double>(clip.length)) : std::min(t, static_cast<double>(clip.length));
  clip.SampleAnimation(gameObject(), static_cast<float>(t));
}

void Animator::Advance(double seconds) {
  const auto hold = m_bound;
  const double from = m_time;
  m_time += seconds;
  Sample();
  if (seconds > 0.0) FireEvents(from, m_time);
}

// ---- Events ----

void Animator::FireEvents(double from, double to) {
  if (!m_state || !m_state->motion) return;
  const AnimationClip& clip = *m_state->motion;
  const double length = clip.length;
  if (!clip.isLooping || length <= 0.0) {
    FireEventsIn(clip, from, to, false);
    return;
  }
  double pass = std::floor(from / length);
  double local = from - pass * length;
  for (int walked = 0; walked < kMaxPassesPerAdvance; ++walked) {
    const double end = to - pass * length;
    if (end < length) {
      FireEventsIn(clip, local, end, false);
      return;
    }
    FireEventsIn(clip, local, length, false);
    if (Interrupted(clip)) return;
    // The next pass starts: its events at time 0 come first.
    FireEventsIn(clip, 0.0, 0.0, true);
    if (Interrupted(clip)) return;
    pass += 1.0;
    local = 0.0;
  }
}

bool Animator::Interrupted(const AnimationClip& clip) const {
  // An event that stops the animator or leaves the state ends the events of the old clip.
  return !Playing() || !m_state || m_state->motion.get() != &clip;
}

void Animator::FireEventsIn(const AnimationClip& clip, double from, double to, bool includeFrom) {
  // By index over copies: a callback may add events to the clip it is called from.
  for (size_t i = 0; i < clip.events().size() && !Interrupted(clip); ++i) {
    const double t = clip.events()[i].time;
    if (t > to) break;
    if (t < from || (t == from && !includeFrom)) continue;
    Fire(AnimationClipEvent(clip.events()[i]));
  }
}

void Animator::Fire(const AnimationClipEvent& event) {
  GameObject& object = gameObject();
  try {
    if (event.callback) {
      event.callback(object);
      return;
    }
    bool handled = false;
    for (Behaviour* b : object.GetComponents<Behaviour>()) {
      if (b->IsAlive() && b->ReceiveMessage(event.functionName, event.stringParameter)) handled = true;
    }
    if (!handled) Log::Warning("Animation event '" + event.functionName + "' on '" + object.name + "' has no receiver");
  } catch (const std::exception& e) {
    Log::Error("Animation event '" + event.functionName + "' on '" + object.name + "': " + e.what());
  }
}

// ---- Transitions ----

bool Animator::Holds(const AnimatorCondition& c) const {
  auto it = m_values.find(c.parameter);
  if (it == m_values.end()) return false;
  const Value& v = it->second;
  using T = AnimatorControllerParameterType;
  switch (c.mode) {
    case AnimatorConditionMode::If:
      return (v.type == T::Bool || v.type == T::Trigger) && v.b;
    case AnimatorConditionMode::IfNot:
      return v.type == T::Bool && !v.b;
    case AnimatorConditionMode::Greater:
      return (v.type == T::Float && v.f > c.threshold) || (v.type == T::Int && v.i > c.threshold);
    case AnimatorConditionMode::Less:
      return (v.type == T::Float && v.f < c.threshold) || (v.type == T::Int && v.i < c.threshold);
    case AnimatorConditionMode::Equals:
      return v.type == T::Int && v.i == static_cast<int>(c.threshold);
    case AnimatorConditionMode::NotEqual:
      return v.type == T::Int && v.i != static_cast<int>(c.threshold);
  }
  return false;
}

bool Animator::Holds(const AnimatorStateTransition& t) const {
  // A transition with neither a condition nor an exit time would fire every frame; it never does.
  if (t.conditions.empty() && !t.hasExitTime) return false;
  if (t.hasExitTime && m_time / Length(*m_state) < t.exitTime) return false;
  for (const AnimatorCondition& c : t.conditions) {
    if (!Holds(c)) return false;
  }
  return true;
}

bool Animator::TakeTransition() {
  const AnimatorStateTransition* chosen = nullptr;
  for (const auto& t : m_bound->anyStateTransitions()) {
    if (t.destinationState == m_state->name && !t.canTransitionToSelf) continue;
    if (Holds(t)) {
      chosen = &t;
      break;
    }
  }
  if (!chosen) {
    for (const auto& t : m_state->transitions) {
      if (Holds(t)) {
        chosen = &t;
        break;
      }
    }
  }
  if (!chosen) return false;
  for (const AnimatorCondition& c : chosen->conditions) {
    auto it = m_values.find(c.parameter);
    if (it != m_values.end() && it->second.type == AnimatorControllerParameterType::Trigger) it->second.b = false;
  }
  const AnimatorState* next = m_bound->FindState(chosen->destinationState);
  if (!next) {
    Log::Error("Animator on '" + gameObject().name + "': no state '" + chosen->destinationState + "' to go to");
    return false;
  }
  EnterState(*next, 0.0);
  return true;
}

// ---- Frame ----

void Animator::Update() {
  Bind();
  if (!m_bound) return;
  if (m_playPending) {
    m_playPending = false;
    if (const AnimatorState* state = m_bound->FindState(m_playState))
      EnterState(*state, m_playNormalizedTime * Length(*state));
  } else if (!m_state) {
    if (const AnimatorState* state = m_bound->DefaultState()) EnterState(*state, 0.0);
  }
  if (!m_state || !Playing()) return;
  const float frame = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  Advance(static_cast<double>(frame) * std::max(0.0f, speed) * std::max(0.0f, m_state->speed));
  if (!m_state || !Playing()) return;
  TakeTransition();
}

void Animator::OnDisable() {
  // An object switched off starts over from its default state when it comes back.
  if (!gameObject().activeInHierarchy()) m_state = nullptr;
}

}  // namespace platform
