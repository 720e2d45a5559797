#include "platform/anim/Tweens.h"

#include "platform/anim/SequenceCore.h"

namespace platform {

TweenSequence Tweens::Sequence(const Object* target) {
  auto core = std::make_shared<SequenceCore>();
  core->SetTarget(target);
  TweenSystem::Add(core);
  return TweenSequence(core);
}

int Tweens::Each(const std::function<bool(const TweenCore&)>& match, const std::function<void(TweenCore&)>& act) {
  int reached = 0;
  TweenSystem::ForEach([&](TweenCore& tween) {
    if (tween.killed() || !match(tween)) return;
    ++reached;
    act(tween);
  });
  return reached;
}

int Tweens::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  return Each([target](const TweenCore& t) { return t.target() == target; },
              [complete](TweenCore& t) { t.Kill(complete); });
}

int Tweens::Kill(const std::string& id, bool complete) {
  return Each([&id](const TweenCore& t) { return t.id == id; }, [complete](TweenCore& t) { t.Kill(complete); });
}

int Tweens::Complete(const Object* target) {
  if (!target) return 0;
  return Each([target](const TweenCore& t) { return t.target() == target && !t.complete(); },
              [](TweenCore& t) { t.Complete(); });
}

int Tweens::Complete(const std::string& id) {
  return Each([&id](const TweenCore& t) { return t.id == id && !t.complete(); }, [](TweenCore& t) { t.Complete(); });
}

int Tweens::KillAll(bool complete) {
  return Each([](const TweenCore&) { return true; }, [complete](TweenCore& t) { t.Kill(complete); });
}

bool Tweens::IsTweening(const Object* target, bool alsoPaused) {
  if (!target) return false;
  bool found = false;
  TweenSystem::ForEach([&](TweenCore& t) {
    if (t.target() == target && !t.complete() && (alsoPaused || t.playing())) found = true;
  });
  return found;
}

int Tweens::TotalPlayingTweens() {
  int n = 0;
  TweenSystem::ForEach([&n](TweenCore& t) {
    if (t.playing() && !t.complete()) ++n;
  });
  return n;
}

}  // namespace platform
