#pragma once
// Game section of the configuration: rewards, prices and minigame tuning.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

struct GameSettings {
  bool unlockMissionAtLvl4 = false;
  int32_t minimumCaseRewardGap = 5;  // gap between the three drawn case reward values
  int32_t worstCaseMaxReward = 11;
  int32_t midCaseMaxReward = 22;
  int32_t bestCaseMaxReward = 32;
  int32_t coldCaseReward = 150;   // base value of the first offer card
  int32_t rewardMultiplier = 10;  // drawn value to coins
  int32_t freeMoneyRVReward = 1000;
  int32_t famousReward = 5000;
  int32_t famousHardPrice = 40;
  int32_t vipReward = 10000;
  int32_t secretReward = 5000;
  float hapticTimer = 0.2f;              // seconds between repeated haptic pulses
  std::vector<int32_t> rewardRankSteps;  // reward thresholds of the offer card's comment
  uint64_t startUpgradeCost = 500;       // first police-station upgrade
  uint64_t maxUpgradeCost = 3000;
  std::vector<int32_t> changeOfBadgeLevels;  // rank from which each badge picture applies
  bool useOldLevel = false;                  // play regular cases from the old level list
  float snappingDistance = 1;
  float revealBrushTime = 1.75f;
  float detectionRadius = 0.8f;
  glm::vec3 revealGPEBrushStartPos{0.0f};
  glm::vec3 photoGPECamStartPos{0.0f};
  glm::vec3 scanGPEScannerStartPos{0.0f};
};
