/*
 * Runs an endless coroutine that switches the animator's speed between 1 for the clip's length and
 * 0 for a random pause.
 */
#include "minigames/analyse_dna/AnimationPauseRandomizer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

void AnimationPauseRandomizer::Start() {
  m_animator = GetComponent<platform::Animator>();
  if (platform::Animator* animator = m_animator.get()) m_time = animator->GetCurrentAnimatorStateInfo(0).length;
  m_isInitialized = true;
  StartCoroutine(PauseLoop());
}

void AnimationPauseRandomizer::OnEnable() {
  // Until Start has run, the clip length is unknown and Start will launch the loop itself. Without
  // the flag, two loops could fight over the speed.
  if (m_isInitialized) StartCoroutine(PauseLoop());
}

// Switching the component off ends its loop, so that switching it on again runs only one.
void AnimationPauseRandomizer::OnDisable() { StopAllCoroutines(); }

platform::Coroutine AnimationPauseRandomizer::PauseLoop() {
  while (true) {
    if (m_animator) m_animator->speed = 1.0f;
    co_await platform::WaitForSeconds{m_time};
    if (m_animator) m_animator->speed = 0.0f;
    co_await platform::WaitForSeconds{platform::Random::Range(kMinPauseSeconds, kMaxPauseSeconds)};
  }
}
