#include "platform/anim/TweenSequence.h"

#include "platform/anim/SequenceCore.h"

namespace platform {

SequenceCore* TweenSequence::sequence() const {
  if (!m_core || m_core->killed()) return nullptr;
  return dynamic_cast<SequenceCore*>(m_core.get());
}

TweenSequence TweenSequence::Append(const Tween& tween) {
  if (SequenceCore* s = sequence()) s->Append(tween.core());
  return *this;
}

TweenSequence TweenSequence::Join(const Tween& tween) {
  if (SequenceCore* s = sequence()) s->Join(tween.core());
  return *this;
}

TweenSequence TweenSequence::Insert(float atTime, const Tween& tween) {
  if (SequenceCore* s = sequence()) s->Insert(atTime, tween.core());
  return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) {
  if (SequenceCore* s = sequence()) s->AppendInterval(seconds);
  return *this;
}

TweenSequence TweenSequence::PrependInterval(float seconds) {
  if (SequenceCore* s = sequence()) s->PrependInterval(seconds);
  return *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) {
  if (SequenceCore* s = sequence()) s->AppendCallback(std::move(callback));
  return *this;
}

TweenSequence TweenSequence::InsertCallback(float atTime, std::function<void()> callback) {
  if (SequenceCore* s = sequence()) s->InsertCallback(atTime, std::move(callback));
  return *this;
}

}  // namespace platform
