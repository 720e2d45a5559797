#pragma once
// A decoy lying among the clues of a crime scene: tapped, it shakes and counts for nothing.
// Its collider carries the tag kTag, by which the collect minigame tells it from a clue.
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class FakeClue : public platform::Behaviour {
 public:
  static constexpr const char* kTag = "FakeClue";

  // set by content
  platform::Ref<platform::Animator> m_animator;

  void Shake() {
    if (m_animator) m_animator->SetTrigger("Shake");
  }
};
