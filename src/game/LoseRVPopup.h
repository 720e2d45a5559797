#pragma once
// The second chance, offered at the first lost minigame of a case: a rewarded video lets
// the player go on with the same minigame, or they accept the defeat and the case ends.
#include "platform/core/Event.h"
#include "platform/core/StaticState.h"
#include "ui/AClosablePopup.h"

class LoseRVPopup : public Tarvel::UI::AClosablePopup {
 public:
  // The player bought the second chance: the current minigame goes on.
  static inline platform::Static<platform::Event<>> onSecondChanceGranted{};
  // The player gave up (or no video could be offered): the case ends as lost.
  static inline platform::Static<platform::Event<>> onAcceptDefeat{};
};
