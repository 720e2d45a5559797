#pragma once
// Fixed tables of the game built in code at start: the case tables, the ad position names,
// the rewarded-video counters kept in the preference store, the VIP unlock rules and the
// checks of the distribution channel the publisher reports.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/LevelConfig.h"
#include "platform/core/StaticState.h"
#include "platform/host/PublisherHost.h"

class Constant {
 public:
  using LevelTable = std::map<int32_t, LevelConfig>;

  static platform::Static<LevelTable> newLevel;  // regular and cold cases; keys 0-44 and 50-54
  static platform::Static<LevelTable> famousLevel;
  static platform::Static<LevelTable> vipLevel;
  static platform::Static<LevelTable> secretLevel;

  static constexpr const char* RVNumStr = "RVNumStr";  // prefix of the rewarded-video counter keys

  // Ad positions.
  static constexpr const char* winPopup_xCoin = "double_vora";
  static constexpr const char* loseRVPopup = "level_fail_vora";
  static constexpr const char* gemPopup_x2 = "extra_vora";
  static constexpr const char* policeStation_collectAll = "gift_vora";
  static constexpr const char* policeStation_freeMoney = "gold_vora";
  static constexpr const char* bestOffer = "shop_vora";
  static constexpr const char* skip = "pass_vora";
  static constexpr const char* famousPanel_1 = "dj_vora";
  static constexpr const char* famousPanel_vip = "box_vora";
  static constexpr const char* mainPanel_unlock = "mission_vora";
  // Every position above that plays a rewarded video (the rest are interstitials).
  static std::vector<std::string> RewardedVideoPositions() {
    return {winPopup_xCoin, loseRVPopup, gemPopup_x2,   policeStation_collectAll, policeStation_freeMoney,
            bestOffer,      skip,        famousPanel_1, famousPanel_vip,          mainPanel_unlock};
  }
  static constexpr const char* exit_game = "exit_game";
  static constexpr const char* level_win = "level_win";
  static constexpr const char* level_fail = "level_fail";
  static constexpr const char* game_out = "game_out";
  static constexpr const char* game_in = "game_in";

  // set by the channel bridge: the publisher's channel text (CoreManager.GetChannel)
  static platform::Static<std::function<std::string()>> channelSource;
  // set at start: the bridge to the host activity, for the static call of ForceHideRVBtn
  static platform::Static<platform::PublisherHost*> publisherHost;

  // Builds the four case tables.
  static void Init();
  // Key of regular case `i` in the table: cases 45-49 are kept under 50-54.
  static int32_t GetNewLevelIndex(int32_t i);

  // The case's row, or none (with an error line) when the key is missing. The main panel
  // writes the offered reward into the row.
  static LevelConfig* GetNewLevelConfig(int32_t id);
  static LevelConfig* GetFamousLevelConfig(int32_t id);
  static LevelConfig* GetVIPLevelConfig(int32_t id);
  static LevelConfig* GetSecretLevelConfig(int32_t id);

  // Rewarded videos watched for `id` (VIP photo cards count towards each VIP case).
  static int32_t GetRVNum(int32_t id);
  static void AddRVNum(int32_t id);

  static bool IsVIPUnlock(int32_t id);
  static int32_t GetVipRVNum(int32_t id);
  static int32_t GetVipGemPrice(int32_t id);
  static int32_t GetVIPUnlockLevelById(int32_t id);

  static bool IsCommonChannel();
  static bool IsSucaiChannel();
  static bool IsVivoChannel();
  static bool IsOppoChannel();
  static bool ShowEmailText();
  static bool ForceHideRVBtn();

 private:
  static std::string Channel();
};
