#pragma once
// One haptic pulse, when the player has vibration on (the saved setting; before the player
// data exists, the setting's default).
#include "platform/device/Haptics.h"

class Vibration {
 public:
  static bool IsActive();
  static void Play(platform::HapticImpact impact);
};
