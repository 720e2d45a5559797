#pragma once
// The state machine an Animator plays, made by content: parameters, states (each playing a
// clip), transitions between them on conditions, transitions from any state, and the state the
// machine starts in (the first one added, unless set).
//
//   auto fader = std::make_shared<AnimatorController>();
//   fader->AddTrigger("FadeIn");
//   fader->AddState("Hidden", hiddenClip);
//   fader->AddState("FadeIn", fadeInClip);
//   fader->AddTransition("Hidden", "FadeIn").If("FadeIn");
//
// A transition happens when all its conditions hold and, when it has an exit time, once the
// state's normalized time (1 = one play of the clip) has reached that exit time. The triggers
// it used are then consumed. Transitions are instant: the new state starts at once, without a
// blend from the old one.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace platform {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode {
  If,        // a bool is true, or a trigger is set
  IfNot,     // a bool is false
  Greater,   // a float or int is above the threshold
  Less,      // below it
  Equals,    // an int equals it
  NotEqual,  // an int differs from it
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

struct AnimatorStateTransition {
  std::string destinationState;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  // From any state only: whether it may start the state it leads to again while that state plays.
  bool canTransitionToSelf = false;

  AnimatorStateTransition& If(const std::string& parameter);
  AnimatorStateTransition& IfNot(const std::string& parameter);
  AnimatorStateTransition& When(AnimatorConditionMode mode, const std::string& parameter, float threshold);
  AnimatorStateTransition& ExitTime(float normalizedTime);
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> motion;  // may be empty: the state then only waits
  float speed = 1.0f;
  std::deque<AnimatorStateTransition> transitions;  // checked in the order they were added
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string controllerName = {}) : name(std::move(controllerName)) {}

  // set by content
  std::string name;
  std::string defaultState;

  AnimatorControllerParameter& AddTrigger(const std::string& parameter);
  AnimatorControllerParameter& AddBool(const std::string& parameter, bool defaultValue = false);
  AnimatorControllerParameter& AddFloat(const std::string& parameter, float defaultValue = 0.0f);
  AnimatorControllerParameter& AddInt(const std::string& parameter, int defaultValue = 0);
  AnimatorState& AddState(const std::string& stateName, std::shared_ptr<AnimationClip> motion = nullptr);
  // From state `from` (which must exist) to state `to`.
  AnimatorStateTransition& AddTransition(const std::string& from, const std::string& to);
  AnimatorStateTransition& AddAnyStateTransition(const std::string& to);

  const std::deque<AnimatorControllerParameter>& parameters() const { return m_parameters; }
  const std::deque<AnimatorState>& states() const { return m_states; }
  // Checked before the current state's own transitions, in the order they were added.
  const std::deque<AnimatorStateTransition>& anyStateTransitions() const { return m_anyState; }
  const AnimatorState* FindState(const std::string& stateName) const;
  const AnimatorControllerParameter* FindParameter(const std::string& parameter) const;
  const AnimatorState* DefaultState() const;

 private:
  AnimatorControllerParameter& AddParameter(AnimatorControllerParameter parameter);

  std::deque<AnimatorControllerParameter> m_parameters;
  std::deque<AnimatorState> m_states;
  std::deque<AnimatorStateTransition> m_anyState;
};

}  // namespace platform
