#pragma once
// The catalogue of the content (content/config/game_assets.json): level lists, the daily
// mission sets, badges, the fixed first deals and the picture lists. Levels, pictures and
// render textures are named by their resource paths; play loads them by path.
#include <functional>
#include <string>
#include <vector>

#include "data/DailyMissionInfos.h"
#include "data/PredefinedLevels.h"
#include "platform/core/Json.h"

class GameAssets {
 public:
  // set by content: sets a parameter ("Master", "Music", "Sfx") of the game's audio mixer, in dB
  std::function<void(const std::string& parameter, float decibels)> audioMixer;

  std::string testLevel;  // empty: none
  bool selectLevelInOrder = false;
  std::vector<std::string> levels;  // the old regular cases, played when useOldLevel is on
  std::vector<std::string> newLevels;
  std::vector<std::string> famousLevels;
  std::vector<std::string> vipLevels;
  std::vector<std::string> secretLevels;
  std::vector<DailyMissionInfos> dailyMissions;
  std::vector<std::string> badges;  // rank badges, matched with changeOfBadgeLevels
  std::vector<PredefinedLevels> predefinedLevels;
  std::vector<PredefinedLevels> predefinedNewLevels;
  std::vector<std::string> photoEvidencesRenderTexture;
  std::vector<std::string> faceSprites;
  std::vector<std::string> weaponSprites;
  std::vector<std::string> dnaSprites;
  std::vector<std::string> fingerprintSprites;

  // Overwrites the values the text gives; false and a message naming the field otherwise.
  bool FromJson(const platform::Json& json, std::string& error);
};
