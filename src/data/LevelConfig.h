#pragma once
// One row of a case table: what the offer cards, the HUD and the win screen show of a case.
#include <cstdint>
#include <string>

struct LevelConfig {
  std::string caseNameKey;      // localisation key of the case title
  std::string caseType;         // the case's English title
  std::string characterSprite;  // resource path of the culprit picture
  std::string offerCardSprite;  // resource path of the offer card picture
  std::string characterName;    // the culprit's display name
  int32_t Reward = 0;           // coins; set by the main panel when it offers the case
};
