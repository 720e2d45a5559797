#pragma once
// Where tweens are made and found. A tween moves a value through a getter and a setter; its
// target is the object the value belongs to, so that it can be found (Kill, Complete,
// IsTweening) and so that it dies with that object. The transform shortcuts are in
// TransformTweens.h.
//
//   Tweens::To(this, [this] { return m_alpha; }, [this](float a) { m_alpha = a; }, 0.0f, 0.4f);
//   Tweens::Sequence().Append(DOScale(t, 1.1f, 0.1f)).Append(DOScale(t, 1.0f, 0.1f));
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/anim/TweenSequence.h"
#include "platform/anim/TweenSystem.h"
#include "platform/anim/Tweener.h"
#include "platform/anim/TweenerCore.h"
#include "platform/core/Object.h"

namespace platform {

class Tweens {
 public:
  // A tween of the value from what the getter answers when it starts to `endValue`, over
  // `duration` seconds. T: float, glm::vec2/3/4, Color or glm::quat.
  template <class T>
  static Tweener To(const Object* target, std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(const T&)>> setter, const T& endValue, float duration) {
    return Make<T>(target, std::move(getter), std::move(setter), endValue, duration, nullptr);
  }

  // The same, with a hook that adjusts the start and end values when the tween starts.
  template <class T>
  static Tweener Make(const Object* target, std::function<T()> getter, std::function<void(const T&)> setter,
                      const T& endValue, float duration, typename TweenerCore<T>::StartupHook onStartup) {
    auto core = std::make_shared<TweenerCore<T>>(std::move(getter), std::move(setter), endValue, duration);
    core->SetTarget(target);
    core->onStartup = std::move(onStartup);
    TweenSystem::Add(core);
    return Tweener(core);
  }

  // An empty sequence to build.
  static TweenSequence Sequence(const Object* target = nullptr);

  // Each answers how many tweens it reached: the running tweens (not those inside sequences)
  // whose target, or id, is the one given.
  static int Kill(const Object* target, bool complete = false);
  static int Kill(const std::string& id, bool complete = false);
  static int Complete(const Object* target);
  static int Complete(const std::string& id);
  static int KillAll(bool complete = false);
  // Whether a tween of this target is playing (or merely paused, with alsoPaused).
  static bool IsTweening(const Object* target, bool alsoPaused = false);
  static int TotalPlayingTweens();

 private:
  static int Each(const std::function<bool(const TweenCore&)>& match, const std::function<void(TweenCore&)>& act);
};

}  // namespace platform
