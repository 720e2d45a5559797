#include "platform/anim/TweenSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Coroutine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

Coroutine Pump() {
  for (;;) {
    co_await NextFrame{};
    TweenSystem::Advance();
  }
}

}  // namespace

void TweenSystem::StartPump() {
  if (s_state->pumping) return;
  Engine* engine = Engine::TryGet();
  if (!engine) return;  // nothing advances without a running game; the next tween tries again
  s_state->pumping = true;
  engine->coroutines().Start(nullptr, Pump());
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
  if (!tween) return;
  s_state->tweens.push_back(std::move(tween));
  StartPump();
}

void TweenSystem::Forget(const TweenCore& tween) {
  auto& tweens = s_state->tweens;
  std::erase_if(tweens, [&tween](const auto& t) { return t.get() == &tween; });
}

void TweenSystem::Advance() {
  const int frame = Time::frameCount();
  const float scaled = Time::deltaTime();
  const float real = Time::unscaledDeltaTime();
  auto snapshot = s_state->tweens;
  for (auto& tween : snapshot) {
    if (tween->killed() || tween->nested()) continue;
    if (tween->TargetGone()) {
      tween->Drop();
      continue;
    }
    if (tween->createdFrame() == frame) continue;
    try {
      tween->Advance(tween->unscaled ? real : scaled);
    } catch (const std::exception& e) {
      // A setter that fails would fail every frame: the tween is dropped, the others go on.
      Log::Error(std::string("Tween dropped: ") + e.what());
      tween->Drop();
    }
  }
  std::erase_if(s_state->tweens, [](const auto& t) { return t->killed() || t->nested(); });
}

void TweenSystem::ForEach(const std::function<void(TweenCore&)>& fn) {
  auto snapshot = s_state->tweens;
  for (auto& tween : snapshot) {
    if (tween->killed() || tween->nested()) continue;
    if (tween->TargetGone()) {
      tween->Drop();
      continue;
    }
    fn(*tween);
  }
}

size_t TweenSystem::Count() {
  size_t n = 0;
  for (auto& t : s_state->tweens) {
    if (!t->killed() && !t->nested() && !t->TargetGone()) ++n;
  }
  return n;
}

}  // namespace platform
