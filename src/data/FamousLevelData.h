#pragma once
// What the player has done with one famous case.
#include <cstdint>

struct FamousLevelData {
  bool unlocked = false;
  int32_t RVCount = 0;  // rewarded videos watched towards unlocking it
  bool done = false;

  // The entry's fields, each named once, in the order of the stored text; writing and
  // reading both visit this list (visit(key, field)).
  template <class Entry, class Visitor>
  static void Serialise(Entry& entry, Visitor& visit) {
    visit("unlocked", entry.unlocked);
    visit("RVCount", entry.RVCount);
    visit("done", entry.done);
  }

  bool operator==(const FamousLevelData&) const = default;
};
