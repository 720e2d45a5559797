#pragma once
// One daily mission as the content defines it.
#include <cstdint>
#include <string>

#include "data/MiniGameType.h"
#include "data/MissionType.h"

struct MissionInfo {
  MissionType missionType = MissionType::CheckXMinigameCount;
  MiniGameType miniGameType = MiniGameType::Choice;  // the minigame a CheckXMinigameCount mission counts
  std::string subGameType;                           // its sub-kind ("Fingerprint", ...), may be empty
  int32_t value = 0;  // the target; the famous case's index for CheckSpecificFamousCaseIndexXFinished
  bool rewardIsHardCurrency = false;
  int32_t reward = 0;

  // The text the finished minigames are matched against: "Scan", or "Scan_DNA" with a sub-kind.
  std::string GetMissionTypeString() const;
};
