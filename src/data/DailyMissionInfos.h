#pragma once
// The missions of one day; slots 0, 1 and 2 are in use.
#include <vector>

#include "data/MissionInfo.h"

struct DailyMissionInfos {
  std::vector<MissionInfo> missions;
};
