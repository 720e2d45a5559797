#pragma once
// The fixed cases of one early deal of the main panel: card i gets levelIDs[i].
#include <cstdint>
#include <vector>

struct PredefinedLevels {
  std::vector<int32_t> levelIDs;
};
