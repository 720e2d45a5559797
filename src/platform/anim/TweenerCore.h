#pragma once
// A tween of one value of type T, read and written through a getter and a setter.
#include <functional>
#include <utility>

#include "platform/anim/TweenValue.h"
#include "platform/anim/TweenerBase.h"

namespace platform {

template <class T>
class TweenerCore final : public TweenerBase {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // Runs when the tween starts, after the start and end values are read, to adjust them (the
  // rotation modes and look-at turns work out their end there).
  using StartupHook = std::function<void(TweenerCore&)>;

  TweenerCore(Getter getter, Setter setter, const T& endValue, float seconds)
      : m_getter(std::move(getter)), m_setter(std::move(setter)), m_given(endValue) {
    SetDuration(seconds);
  }

  T startValue{};
  T endValue{};
  StartupHook onStartup;

  T Read() const { return m_getter(); }

  void From(bool isRelative) override {
    if (started()) return;
    m_isFrom = true;
    endValue = m_getter();
    startValue = isRelative ? TweenValue<T>::Plus(endValue, m_given) : m_given;
    if (!TargetGone()) m_setter(startValue);
  }

 protected:
  void Startup() override {
    if (TargetGone()) return;
    if (!m_isFrom) {
      startValue = m_getter();
      endValue = relative ? TweenValue<T>::Plus(startValue, m_given) : m_given;
    }
    if (onStartup) onStartup(*this);
  }

  void Render(int loop, double /*from*/, double to, bool /*passStart*/) override {
    if (TargetGone()) return;
    T a = startValue;
    T b = endValue;
    if (loopType() == LoopType::Incremental && loop > 0) {
      // Each pass adds the same change again, from where the last one ended.
      const T offset = TweenValue<T>::Times(TweenValue<T>::Minus(endValue, startValue), static_cast<float>(loop));
      a = TweenValue<T>::Plus(startValue, offset);
      b = TweenValue<T>::Plus(endValue, offset);
    }
    m_setter(TweenValue<T>::Lerp(a, b, Fraction(loop, to)));
  }

 private:
  Getter m_getter;
  Setter m_setter;
  T m_given;
  bool m_isFrom = false;
};

}  // namespace platform
