#pragma once
// Plays an AnimatorController on its object: one state at a time, its clip sampled onto the
// objects under this one, its events called as the clip's time passes them, and transitions
// taken as the parameters and the clip's progress allow (see AnimatorController.h).
//
// Each Update (so never while the animator is disabled or its object inactive) the state's time
// advances by the frame time (Time::deltaTime(), or the real frame time with UnscaledTime) times
// `speed` times the state's own speed; the clip is sampled there; the events passed on the way
// are called; then the first transition that holds is taken, starting its state at time 0,
// which then plays from the next Update. An event fires once each time the clip's time passes
// it: on every pass of a looping clip, and at time 0 whenever a state starts afresh.
//
// The first Update after the animator wakes starts the controller's default state (and plays
// it in that same Update); so does the first Update after its object was deactivated. The
// parameters keep their values through both; a trigger stays set until a transition uses it or
// ResetTrigger clears it. Play(state) takes effect at the start of the next Update.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Behaviour.h"

namespace platform {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour {
 public:
  // set by content
  std::shared_ptr<AnimatorController> runtimeAnimatorController;
  float speed = 1.0f;  // 0 holds the animation where it is; below 0 counts as 0
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;

  // Starts the state afresh at the next Update, `normalizedTime` plays into its clip.
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f);
  bool HasState(int layer, const std::string& stateName) const;

  // Only layer 0 exists. Before the first Update they answer the default state at time 0.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;

  void Update() override;
  void OnDisable() override;

 private:
  struct Value {
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };

  void Bind() const;
  Value* Find(const std::string& name, AnimatorControllerParameterType type, const char* what);
  const Value* Find(const std::string& name, AnimatorControllerParameterType type, const char* what) const;
  bool Playing() const;
  const AnimatorState* CurrentOrDefault() const;
  static double Length(const AnimatorState& state);
  void EnterState(const AnimatorState& state, double time);
  void Advance(double seconds);
  void Sample() const;
  void FireEvents(double from, double to);
  void FireEventsIn(const AnimationClip& clip, double from, double to, bool includeFrom);
  void Fire(const AnimationClipEvent& event);
  bool Interrupted(const AnimationClip& clip) const;
  bool TakeTransition();
  bool Holds(const AnimatorStateTransition& transition) const;
  bool Holds(const AnimatorCondition& condition) const;

  mutable std::shared_ptr<AnimatorController> m_bound;
  mutable std::map<std::string, Value> m_values;
  mutable const AnimatorState* m_state = nullptr;
  double m_time = 0.0;  // seconds into the state, at the state's speed
  bool m_playPending = false;
  std::string m_playState;
  float m_playNormalizedTime = 0.0f;
};

}  // namespace platform
