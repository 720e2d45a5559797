#pragma once
// Hooks that an animation clip calls by position: a layout lists what each one does (show
// a button, play a sound) and the clip's events name the index.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

class AnimationEvent : public platform::Behaviour {
 public:
  // set by content
  std::vector<platform::Event<>> events;

  void TriggerEvent(int index);
};
