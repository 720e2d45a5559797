#include "platform/anim/SequenceCore.h"

#include <algorithm>

#include "platform/anim/TweenSystem.h"
#include "platform/core/Log.h"

namespace platform {

bool SequenceCore::CanChange(const char* what) const {
  if (started() || killed()) {
    Log::Warning(std::string("A sequence can only be built before it starts: ") + what + " ignored");
    return false;
  }
  return true;
}

void SequenceCore::Grow(double end) {
  if (end > duration()) SetDuration(end);
}

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween, double atTime) {
  if (!CanChange("adding a tween")) return false;
  if (!tween || tween.get() == this || tween->killed() || tween->nested() || tween->started()) {
    Log::Warning("Only a fresh tween, not yet started nor in another sequence, can go in a sequence");
    return false;
  }
  if (tween->loops() < 0) {
    Log::Warning("A tween in a sequence cannot loop forever; it plays once");
    tween->SetLoops(1, tween->loopType());
  }
  tween->MarkNested();
  TweenSystem::Forget(*tween);
  // The tween's own delay becomes its place in the timeline.
  Item item;
  item.start = atTime + tween->delay();
  item.length = tween->TotalDuration();
  item.tween = tween;
  auto at = std::upper_bound(m_items.begin(), m_items.end(), item.start,
                             [](double start, const Item& other) { return start < other.start; });
  m_items.insert(at, item);
  m_lastStart = atTime;
  Grow(item.start + item.length);
  return true;
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { Adopt(tween, duration()); }

void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { Adopt(tween, m_lastStart); }

void SequenceCore::Insert(double atTime, const std::shared_ptr<TweenCore>& tween) {
  Adopt(tween, std::max(0.0, atTime));
}

void SequenceCore::AppendInterval(double seconds) {
  if (CanChange("AppendInterval")) Grow(duration() + std::max(0.0, seconds));
}

void SequenceCore::PrependInterval(double seconds) {
  if (!CanChange("PrependInterval")) return;
  const double shift = std::max(0.0, seconds);
  for (Item& item : m_items) item.start += shift;
  m_lastStart += shift;
  SetDuration(duration() + shift);
}

void SequenceCore::AppendCallback(Callback callback) { InsertCallback(duration(), std::move(callback)); }

void SequenceCore::InsertCallback(double atTime, Callback callback) {
  if (!CanChange("adding a callback")) return;
  Item item;
  item.start = std::max(0.0, atTime);
  item.callback = std::move(callback);
  auto at = std::upper_bound(m_items.begin(), m_items.end(), item.start,
                             [](double start, const Item& other) { return start < other.start; });
  const double start = item.start;
  m_items.insert(at, std::move(item));
  Grow(start);
}

bool SequenceCore::TargetGone() const {
  if (TweenCore::TargetGone()) return true;
  bool holdsTweens = false;
  for (const Item& item : m_items) {
    if (!item.tween) continue;
    holdsTweens = true;
    if (!item.tween->TargetGone()) return false;
  }
  return holdsTweens;
}

void SequenceCore::Startup() {}

void SequenceCore::OnKilled() {
  for (Item& item : m_items) {
    if (item.tween) item.tween->Drop();
  }
}

void SequenceCore::RewindTweens() {
  // Latest first, so the values end as the earliest tweens started them.
  for (auto it = m_items.rbegin(); it != m_items.rend() && !killed(); ++it) {
    if (it->tween && it->tween->started() && it->tween->position() > 0) it->tween->MoveTo(0.0);
  }
}

void SequenceCore::Render(int loop, double from, double to, bool passStart) {
  if (passStart && !IsReversedPass(loop)) {
    RewindTweens();
    from = -1.0;  // so that callbacks at 0 run at the start of the pass
  }
  if (to >= from) {
    RenderForward(from, to);
  } else {
    RenderBackward(from, to);
  }
}

void SequenceCore::RenderForward(double from, double to) {
  for (Item& item : m_items) {
    if (killed()) return;
    if (!item.tween) {
      if (item.start > from && item.start <= to) Call(item.callback, "callback");
      continue;
    }
    if (to < item.start) continue;
    const double local = std::min(to - item.start, item.length);
    TweenCore& tween = *item.tween;
    if (!tween.started() || tween.position() != local) tween.MoveTo(local);
  }
}

void SequenceCore::RenderBackward(double from, double to) {
  (void)from;
  for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
    if (killed()) return;
    if (!it->tween || !it->tween->started()) continue;
    const double local = std::clamp(to - it->start, 0.0, it->length);
    if (it->tween->position() > local) it->tween->MoveTo(local);
  }
}

}  // namespace platform
