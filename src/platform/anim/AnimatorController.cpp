#include "platform/anim/AnimatorController.h"

#include <stdexcept>

namespace platform {

AnimatorStateTransition& AnimatorStateTransition::If(const std::string& parameter) {
  return When(AnimatorConditionMode::If, parameter, 0.0f);
}

AnimatorStateTransition& AnimatorStateTransition::IfNot(const std::string& parameter) {
  return When(AnimatorConditionMode::IfNot, parameter, 0.0f);
}

AnimatorStateTransition& AnimatorStateTransition::When(AnimatorConditionMode mode, const std::string& parameter,
                                                       float threshold) {
  conditions.push_back({mode, parameter, threshold});
  return *this;
}

AnimatorStateTransition& AnimatorStateTransition::ExitTime(float normalizedTime) {
  hasExitTime = true;
  exitTime = normalizedTime;
  return *this;
}

AnimatorControllerParameter& AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
  for (auto& existing : m_parameters) {
    if (existing.name == parameter.name) return existing = std::move(parameter);
  }
  return m_parameters.emplace_back(std::move(parameter));
}

AnimatorControllerParameter& AnimatorController::AddTrigger(const std::string& parameter) {
  return AddParameter({parameter, AnimatorControllerParameterType::Trigger});
}

AnimatorControllerParameter& AnimatorController::AddBool(const std::string& parameter, bool defaultValue) {
  AnimatorControllerParameter p{parameter, AnimatorControllerParameterType::Bool};
  p.defaultBool = defaultValue;
  return AddParameter(std::move(p));
}

AnimatorControllerParameter& AnimatorController::AddFloat(const std::string& parameter, float defaultValue) {
  AnimatorControllerParameter p{parameter, AnimatorControllerParameterType::Float};
  p.defaultFloat = defaultValue;
  return AddParameter(std::move(p));
}

AnimatorControllerParameter& AnimatorController::AddInt(const std::string& parameter, int defaultValue) {
  AnimatorControllerParameter p{parameter, AnimatorControllerParameterType::Int};
  p.defaultInt = defaultValue;
  return AddParameter(std::move(p));
}

AnimatorState& AnimatorController::AddState(const std::string& stateName, std::shared_ptr<AnimationClip> motion) {
  if (FindState(stateName))
    throw std::invalid_argument("Animator controller '" + name + "' already has a state '" + stateName + "'");
  AnimatorState& state = m_states.emplace_back();
  state.name = stateName;
  state.motion = std::move(motion);
  if (defaultState.empty()) defaultState = stateName;
  return state;
}

AnimatorStateTransition& AnimatorController::AddTransition(const std::string& from, const std::string& to) {
  for (auto& state : m_states) {
    if (state.name != from) continue;
    AnimatorStateTransition& t = state.transitions.emplace_back();
    t.destinationState = to;
    return t;
  }
  throw std::invalid_argument("Animator controller '" + name + "' has no state '" + from + "'");
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(const std::string& to) {
  AnimatorStateTransition& t = m_anyState.emplace_back();
  t.destinationState = to;
  return t;
}

const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
  for (const auto& state : m_states) {
    if (state.name == stateName) return &state;
  }
  return nullptr;
}

const AnimatorControllerParameter* AnimatorController::FindParameter(const std::string& parameter) const {
  for (const auto& p : m_parameters) {
    if (p.name == parameter) return &p;
  }
  return nullptr;
}

const AnimatorState* AnimatorController::DefaultState() const {
  if (const AnimatorState* s = FindState(defaultState)) return s;
  return m_states.empty() ? nullptr : &m_states.front();
}

}  // namespace platform
