#include "platform/anim/Tweener.h"

#include "platform/core/Log.h"

namespace platform {

TweenerBase* Tweener::leaf() const {
  if (!m_core || m_core->killed()) return nullptr;
  return dynamic_cast<TweenerBase*>(m_core.get());
}

Tweener Tweener::SetEase(Ease ease, float amplitude, float period) {
  if (TweenerBase* t = leaf()) t->SetEase(ease, amplitude, period);
  return *this;
}

Tweener Tweener::SetEase(const AnimationCurve& curve) {
  if (TweenerBase* t = leaf()) t->SetEaseCurve(curve);
  return *this;
}

Tweener Tweener::SetRelative(bool relative) {
  TweenerBase* t = leaf();
  if (!t) return *this;
  if (t->started()) {
    Log::Warning("SetRelative on a tween that has started is ignored");
  } else {
    t->relative = relative;
  }
  return *this;
}

Tweener Tweener::From(bool relative) {
  TweenerBase* t = leaf();
  if (!t) return *this;
  if (t->started()) {
    Log::Warning("From on a tween that has started is ignored");
  } else {
    t->From(relative);
  }
  return *this;
}

}  // namespace platform
