#pragma once
// The settings that tweens and sequences share, each answering the same handle so that they
// chain: DOScale(t, 1.1f, 0.1f).SetDelay(0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete(...).
#include <functional>
#include <string>
#include <utility>

#include "platform/anim/LoopType.h"
#include "platform/anim/Tween.h"

namespace platform {

template <class Self>
class TweenOptions : public Tween {
 public:
  using Tween::Tween;

  // Waits this long (in the tween's own time) before starting.
  Self SetDelay(float seconds) {
    return Set([=](TweenCore& c) { c.SetDelay(seconds); });
  }
  // Plays `loops` passes (-1 for ever; 0 counts as 1).
  Self SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Set([=](TweenCore& c) { c.SetLoops(loops, type); });
  }
  // true: advances by real time, so it runs on while the game's time scale is 0.
  Self SetUpdate(bool independentUpdate) {
    return Set([=](TweenCore& c) { c.unscaled = independentUpdate; });
  }
  Self SetId(std::string id) {
    return Set([id = std::move(id)](TweenCore& c) { c.id = id; });
  }
  // The object that Tweens::Kill, Complete and IsTweening find it by; a tween dies with it.
  Self SetTarget(const Object* target) {
    return Set([=](TweenCore& c) { c.SetTarget(target); });
  }
  // false: kept after completing, so it can be restarted (it is killed only by hand).
  Self SetAutoKill(bool autoKill = true) {
    return Set([=](TweenCore& c) { c.autoKill = autoKill; });
  }

  Self OnStart(TweenCore::Callback fn) { return SetCallback(&TweenCore::onStart, std::move(fn)); }
  Self OnUpdate(TweenCore::Callback fn) { return SetCallback(&TweenCore::onUpdate, std::move(fn)); }
  Self OnStepComplete(TweenCore::Callback fn) { return SetCallback(&TweenCore::onStepComplete, std::move(fn)); }
  Self OnComplete(TweenCore::Callback fn) { return SetCallback(&TweenCore::onComplete, std::move(fn)); }
  Self OnKill(TweenCore::Callback fn) { return SetCallback(&TweenCore::onKill, std::move(fn)); }

 protected:
  Self self() const { return Self(m_core); }

  template <class F>
  Self Set(F&& change) {
    if (m_core && !m_core->killed()) change(*m_core);
    return self();
  }

  Self SetCallback(TweenCore::Callback TweenCore::*slot, TweenCore::Callback fn) {
    return Set([&](TweenCore& c) { c.*slot = std::move(fn); });
  }
};

}  // namespace platform
