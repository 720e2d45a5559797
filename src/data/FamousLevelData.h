#pragma once
// What the player has done with one famous case.
#include <cstdint>

struct FamousLevelData {
  bool unlocked = false;
  int32_t RVCount = 0;  // rewarded videos watched towards unlocking it
  bool done = false;
};
