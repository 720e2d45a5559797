#pragma once
// Keeps the running tweens (those not inside a sequence) and advances them once per frame.
//
// The advance runs in the frame's timed-sequence pass, right after every behaviour's Update and
// before LateUpdate, as a sequence of the engine's own that starts with the first tween and
// survives scene loads. Tweens advance by the frame's scaled delta time, or by its real delta
// time when set to ignore the time scale. A tween created during a frame first moves in the next
// one (see TweenCore.h). Before each advance a tween whose target was destroyed is dropped.
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/TweenCore.h"
#include "platform/core/StaticState.h"

namespace platform {

class TweenSystem {
 public:
  // Takes in a new tween (and starts the frame advance on first use).
  static void Add(std::shared_ptr<TweenCore> tween);
  // Lets go of a tween that a sequence took in.
  static void Forget(const TweenCore& tween);
  // One frame: advances every running tween, then lets go of the killed ones.
  static void Advance();
  // Calls fn on every live tween the system runs, in creation order, over a snapshot.
  static void ForEach(const std::function<void(TweenCore&)>& fn);
  static size_t Count();

 private:
  struct State {
    std::vector<std::shared_ptr<TweenCore>> tweens;
    bool pumping = false;
  };
  static void StartPump();
  static inline Static<State> s_state{};
};

}  // namespace platform
