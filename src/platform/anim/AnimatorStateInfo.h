#pragma once
// What an Animator answers about the state it plays and that state's clip.
#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"

namespace platform {

struct AnimatorStateInfo {
  std::string name;
  // Plays of the clip since the state started: 0.5 halfway through the first, 2.25 a quarter
  // into the third. It keeps growing past 1 when the clip does not loop (the clip holds its end).
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds of one play of the clip
  float speed = 1.0f;
  bool loop = false;

  bool IsName(const std::string& stateName) const { return name == stateName; }
};

struct AnimatorClipInfo {
  std::shared_ptr<AnimationClip> clip;
  float weight = 1.0f;
};

}  // namespace platform
