#pragma once
// The one object that lives for the whole run: created in the boot scene, kept across every
// scene load, owner of the configuration, the asset catalogue and the player data. It starts
// the game (data load, case tables, frame rate, launch bookkeeping, the reminder channel),
// saves shortly after changes and whenever the app is paused or quits, watches the UTC day
// to reset the daily values, schedules a week of daily-mission reminders, serves cached
// look-ups of the level assets and mugshot pictures, and hosts the currency operations.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "app/ASceneManager.h"
#include "app/AssetLookups.h"
#include "app/CultureInfo.h"
#include "app/Economy.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"

class GameAssets;
class GameConfig;
class GameDatas;

namespace platform {
class Scene;
enum class LoadSceneMode;
}  // namespace platform

class ApplicationManager : public platform::Behaviour {
 public:
  using TimeSpan = std::chrono::seconds;
  using LevelAsset = AssetLookups::LevelAsset;
  using Picture = AssetLookups::Picture;

  // set by content: the three data objects of the game
  std::shared_ptr<GameConfig> m_gameConfig;
  std::shared_ptr<GameAssets> m_gameAssets;
  std::shared_ptr<GameDatas> m_gameDatas;

  static inline platform::Static<platform::Event<>> onDayChange;
  static inline platform::Static<platform::Event<>> onUTCTimeUpdated;
  static inline platform::Static<platform::Event<uint64_t, uint64_t>> onCoinsChange;
  static inline platform::Static<platform::Event<uint64_t, uint64_t>> onHardChange;

  // Class-wide accessors. The data objects are none while no manager exists.
  static ApplicationManager* singleton();
  static bool isInitialized();
  static GameConfig* config();
  static GameAssets* assets();
  static GameDatas* datas();
  static ASceneManager* currentSceneManager();
  static std::string currentScene();
  static std::string applicationVersion();
  static bool isAdsEnabled();
  static bool networkReachable();
  // Whether an interstitial may show now, and whether a rewarded video can be watched.
  static bool canWatchInterstitial();
  static bool canWatchRewardedVideo();
  // Whole seconds from 1970-01-01 00:00 UTC to now.
  static uint32_t utcTime();
  static bool utcInitialized() { return *m_utcInitialized; }
  static uint32_t utcLaunchTime() { return *m_utcLaunchTime; }
  static bool newDay() { return *m_newDay; }
  static TimeSpan timeSinceFirstLaunch() { return *m_timeSinceFirstLaunch; }
  static TimeSpan timeSinceLastAppQuit() { return *m_timeSinceLastAppQuit; }
  static const CultureInfo& currentCulture() { return *m_currentCulture; }

  // Asks for a save within one second (of real time); a new request restarts the wait.
  static void SaveGameDatas();
  static void LoadScene(ASceneManager::Scene scene);
  static void LoadScene(const std::string& name);
  static void SetCurrentSceneManager(ASceneManager* current);
  static void SetNewDayValues();
  static void Quit();
  // Mute or unmute every audio source of the scenes (the audio manager's sound switch).
  static void MuteSound();
  static void UnMuteSound();

  // Mugshot pictures, loaded by resource path and cached by index.
  static Picture GetFaceSprites(int32_t index) { return AssetLookups::GetFaceSprites(index); }
  static Picture GetWeaponSprites(int32_t index) { return AssetLookups::GetWeaponSprites(index); }
  static Picture GetDNASprites(int32_t index) { return AssetLookups::GetDNASprites(index); }
  static Picture GetFingerPrintSprites(int32_t index) { return AssetLookups::GetFingerPrintSprites(index); }

  // Level assets for the game manager, loaded by resource path and cached by index.
  static LevelAsset GetAssetNewLevel(int32_t index) { return AssetLookups::GetAssetNewLevel(index); }
  static LevelAsset GetAssetFamousLevel(int32_t index) { return AssetLookups::GetAssetFamousLevel(index); }
  static LevelAsset GetAssetVipLevel(int32_t index) { return AssetLookups::GetAssetVipLevel(index); }
  static LevelAsset GetAssetSecretLevel(int32_t index) { return AssetLookups::GetAssetSecretLevel(index); }
  static int32_t GetAssetNewLevelLength() { return 50; }
  static int32_t GetAssetFamousLevelLength() { return 14; }
  static int32_t GetAssetVipLevelLength() { return 5; }
  static int32_t GetAssetSecretLevelLength() { return 7; }
  static int32_t GetNewLevelIndex(int32_t levelIndex) { return AssetLookups::GetNewLevelIndex(levelIndex); }

  // Economy: the only way the balances change (see Economy).
  static void AddCoins(uint64_t value, bool increaseDailyMission) { Economy::AddCoins(value, increaseDailyMission); }
  static void RemoveCoins(uint64_t value) { Economy::RemoveCoins(value); }
  static void AddHardCurrency(uint64_t value, bool increaseDailyMission) {
    Economy::AddHardCurrency(value, increaseDailyMission);
  }
  static void RemoveHardCurrency(uint64_t value) { Economy::RemoveHardCurrency(value); }
  static int32_t GetCurrentColdCaseCost() { return Economy::GetCurrentColdCaseCost(); }
  static uint64_t GetCurrentPoliceStationUpgradeCost() { return Economy::GetCurrentPoliceStationUpgradeCost(); }
  static uint64_t GetFreeMoneyRVReward() { return Economy::GetFreeMoneyRVReward(); }
  static int32_t GetFamousReward() { return Economy::GetFamousReward(); }
  static int32_t GetVipCaseReward() { return Economy::GetVipCaseReward(); }
  static int32_t GetSecretCaseReward() { return Economy::GetSecretCaseReward(); }
  static int32_t GetFamousHardPrice() { return Economy::GetFamousHardPrice(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  bool IsTheManager() const;
  void ConnectChannel();
  void OnGameDatasLoaded();
  platform::Coroutine LoadSequence();
  void ConfigureRateUs();
  void ApplyFrameRate();
  void InitializeNotifications();
  void CheckAppLaunchTimes();
  void CheckAppFocusTimes();
  void StartNextDayTimer();
  platform::Coroutine NextDayTimer();
  void SetupDailyMissionNotification();
  void SaveBeforeLeaving();
  void SaveLoadedDatas();
  void OnSceneLoaded(platform::Scene& scene, platform::LoadSceneMode mode);
  void OnSceneReady() {}
  void CheckCulture();

  platform::CoroutineHandle m_nextDayTimer;

  static inline platform::Static<platform::Ref<ApplicationManager>> m_singleton;
  static inline platform::Static<platform::Ref<ASceneManager>> m_currentSceneManager;
  static inline platform::Static<float> m_timeBeforeSave{0.0f};
  static inline platform::Static<CultureInfo> m_currentCulture;
  static inline platform::Static<bool> m_utcInitialized{false};
  static inline platform::Static<uint32_t> m_utcLaunchTime{0u};
  static inline platform::Static<bool> m_newDay{false};
  static inline platform::Static<TimeSpan> m_timeSinceFirstLaunch{TimeSpan::zero()};
  static inline platform::Static<TimeSpan> m_timeSinceLastAppQuit{TimeSpan::zero()};
};
