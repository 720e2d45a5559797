#pragma once
// The analytics events of launches, cases and menus, with the counters behind them: attempts
// at the next uncleared level, replays of cleared ones, the highest level cleared per mode and
// the number of launches. The counters are kept in the data cache under "EVENTS_CACHEKEY".
//
// Everything is sent to the analytics center with the game's providers mask.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/StaticState.h"
#include "services/AnalyticsParameters.h"
#include "services/COMPLETION_STATUS.h"
#include "services/DictionnaryExtensions.h"

class GameEvents {
 public:
  using Counters = Brannock::Services::Dictionary<std::string, int>;
  using Parameters = Brannock::Services::ExternalServices::Analytics::Parameters;

  static constexpr const char* EVENTS_CACHEKEY = "EVENTS_CACHEKEY";

  // Unscaled seconds of the last StartGame, its level and mode.
  static inline platform::Static<float> timeGameStarted{0.0f};
  static inline platform::Static<int> lastLevelStarted{0};
  static inline platform::Static<std::optional<std::string>> lastModeNameStarted{};
  // Launches counted so far.
  static inline platform::Static<int> sessionCount{1};
  // Unscaled seconds when the game last gained focus.
  static inline platform::Static<float> lastFocusTime{1.0f};
  static inline platform::Static<std::optional<std::string>> lastOpenedMenuName{};
  static inline platform::Static<float> lastOpenedMenuTime{0.0f};
  // Made by Init. Highest level completed per mode (absent = -1).
  static inline platform::Static<std::shared_ptr<Counters>> lastStageCleared{};
  // Attempts at the next uncleared level, per mode.
  static inline platform::Static<std::shared_ptr<Counters>> numberOfAttempt{};
  // Replays of cleared levels, per mode text followed by the level ("classic12").
  static inline platform::Static<std::shared_ptr<Counters>> numberOfRetry{};

  static void StartGame(const std::string& modeName, int level, const std::string& skinName = "");
  static void EndGame(COMPLETION_STATUS status, int score, const std::string& deathItem, int completion);
  static void StarsCollected(int totalCount, int stageCount, int level);
  static void AchievementUnlocked(const std::string& achievement, int value);
  static void OpenMenu(const std::string& menu);
  static void CloseMenu(const std::string& menu);
  static void Reachability();
  static void SessionCountEvent();
  static void SessionTimeEvent();
  // Once per run: reachability, the focus hook, the stored counters and "session count".
  static void Init();
  // Stores the counters and the launch count.
  static void Save();

 private:
  static void Send(const std::string& key, float value, const std::optional<Parameters>& parameters = std::nullopt);
  static Parameters ModeAndLevel();
  static void CountAttemptOrRetry(COMPLETION_STATUS status);
  static void LoadCounters(const platform::Json& stored, const char* member, Counters& into);

  static inline platform::Static<bool> _initialized{false};
};
