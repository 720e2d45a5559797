#pragma once
// Lets its animator play its clip once, then holds it still for a random 2 to 5 seconds,
// and again, so that idle animations (the bubbles in the tube) do not all beat together.
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"

class AnimationPauseRandomizer : public platform::Behaviour {
 public:
  static constexpr float kMinPauseSeconds = 2.0f;
  static constexpr float kMaxPauseSeconds = 5.0f;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  float clipLength() const { return m_time; }

 private:
  platform::Coroutine PauseLoop();

  platform::Ref<platform::Animator> m_animator;
  float m_time = 0.0f;
  bool m_isInitialized = false;
};
