#include "ui/AnimationEvent.h"

#include "ui/StoredIndex.h"

void AnimationEvent::TriggerEvent(int index) {
  if (!Tarvel::Helpers::IsStoredIndex(events.size(), index, "AnimationEvent")) return;
  events[static_cast<size_t>(index)].Invoke();
}
