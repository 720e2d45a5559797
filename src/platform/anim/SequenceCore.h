#pragma once
// A timeline of tweens, callbacks and pauses played as one tween. Each tween in it keeps its own
// ease, loops and callbacks; the sequence decides when it plays. Where tweens overlap on the
// same value, the one that starts later wins. Callbacks run when the sequence plays forward
// through their time (a callback at 0 at the start of every pass). A sequence is built before
// it starts; changes afterwards are refused with a warning.
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/TweenCore.h"

namespace platform {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() = default;

  void Append(const std::shared_ptr<TweenCore>& tween);
  void Join(const std::shared_ptr<TweenCore>& tween);
  void Insert(double atTime, const std::shared_ptr<TweenCore>& tween);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);
  void AppendCallback(Callback callback);
  void InsertCallback(double atTime, Callback callback);

  // Gone only when it was given a target that is destroyed, or when every tween it holds has
  // lost its target.
  bool TargetGone() const override;

 protected:
  void Startup() override;
  void Render(int loop, double from, double to, bool passStart) override;
  void OnKilled() override;

 private:
  struct Item {
    double start = 0;
    double length = 0;
    std::shared_ptr<TweenCore> tween;  // empty for a callback
    Callback callback;
  };

  bool CanChange(const char* what) const;
  bool Adopt(const std::shared_ptr<TweenCore>& tween, double atTime);
  void Grow(double end);
  void RenderForward(double from, double to);
  void RenderBackward(double from, double to);
  void RewindTweens();

  std::vector<Item> m_items;  // in start order; equal starts keep the order they were added in
  double m_lastStart = 0;
};

}  // namespace platform
