#pragma once
// The guide that leads a new player through the police station, once each: the station button,
// the upgrade button, the first collect. The flags tell which of them have been shown.
#include "platform/core/Behaviour.h"
#include "platform/core/StaticState.h"

class GuidePanel : public platform::Behaviour {
 public:
  static inline platform::Static<bool> showMainGuide{false};
  static inline platform::Static<bool> showPoliceGuide{false};
  static inline platform::Static<bool> showCollectGuide{false};
};
