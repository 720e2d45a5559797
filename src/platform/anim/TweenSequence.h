#pragma once
// A handle to a sequence: tweens, callbacks and pauses on one timeline, played, looped and
// killed as one tween (see SequenceCore.h). Made by Tweens::Sequence().
#include <functional>

#include "platform/anim/TweenOptions.h"

namespace platform {

class SequenceCore;

class TweenSequence : public TweenOptions<TweenSequence> {
 public:
  TweenSequence() = default;
  explicit TweenSequence(std::shared_ptr<TweenCore> core) : TweenOptions(std::move(core)) {}

  // At the end of the sequence.
  TweenSequence Append(const Tween& tween);
  // At the start of the tween added last, so the two play together.
  TweenSequence Join(const Tween& tween);
  // At `atTime` seconds of the sequence.
  TweenSequence Insert(float atTime, const Tween& tween);
  TweenSequence AppendInterval(float seconds);
  // Pushes everything already in the sequence later by `seconds`.
  TweenSequence PrependInterval(float seconds);
  TweenSequence AppendCallback(std::function<void()> callback);
  TweenSequence InsertCallback(float atTime, std::function<void()> callback);

 private:
  SequenceCore* sequence() const;
};

}  // namespace platform
