#pragma once
// Where the game finds the device services: the engine installs a set at start and takes it
// away at teardown. Nothing is owned here.
#include "platform/setup/DeviceServices.h"

namespace platform {

class Devices {
 public:
  // The installed set, or null before the engine installs one.
  static DeviceServices* Get();
  static void Set(DeviceServices* services);
  static void Reset();
};

}  // namespace platform
