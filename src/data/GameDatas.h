#pragma once
// Everything the game remembers about the player: the progress record, kept in the
// progress file, and the settings record, kept in the preference store. Every change marks
// the data dirty; a save writes both halves, and only when dirty.
#include <cstdint>
#include <string>
#include <vector>

#include "data/MissionInfo.h"
#include "data/PlayerPrefDatas.h"
#include "data/SavedDatas.h"
#include "platform/core/Event.h"
#include "platform/core/StaticState.h"

class GameAssets;

class GameDatas {
 public:
  // set by content: the catalogue (the audio mixer and the daily mission sets)
  const GameAssets* assets = nullptr;
  // set by content: the folder of the progress file; empty for the app's private folder
  std::string dataFolder;

  bool dirty = false;

  static platform::Static<bool> isInitialized;
  static platform::Static<platform::Event<>> onLoadComplete;

  // Loads both records (the settings from the preference store, the progress from its file),
  // brings the progress record up to date, then raises onLoadComplete.
  void LoadDatas();
  // Writes both records when dirty.
  void SaveDatas();
  // Why the last save that wrote could not write both records; empty when it could (or
  // nothing has been saved yet).
  const std::string& saveError() const { return m_saveError; }
  // Applies the stored sound settings to the audio mixer; applying them is not a change.
  void LoadSettings();

  std::string SaveFilePath() const;
  const SavedDatas& savedDatas() const { return m_savedDatas; }
  const PlayerPrefDatas& playerPrefDatas() const { return m_playerPrefDatas; }

  // Progress record fields; every setter marks the data dirty.
  uint32_t lastApplicationLaunchTime() const { return m_savedDatas.lastApplicationLaunchTime; }
  void lastApplicationLaunchTime(uint32_t v) { Set(m_savedDatas.lastApplicationLaunchTime, v); }
  uint32_t consecutiveDaysLaunches() const { return m_savedDatas.consecutiveDaysLaunches; }
  void consecutiveDaysLaunches(uint32_t v) { Set(m_savedDatas.consecutiveDaysLaunches, v); }
  uint32_t dayCount() const { return m_savedDatas.dayCount; }
  void dayCount(uint32_t v) { Set(m_savedDatas.dayCount, v); }
  uint32_t lastApplicationQuitTime() const { return m_savedDatas.lastApplicationQuitTime; }
  void lastApplicationQuitTime(uint32_t v) { Set(m_savedDatas.lastApplicationQuitTime, v); }
  uint32_t lastVIPDailyGiftTime() const { return m_savedDatas.lastVIPDailyGiftTime; }
  void lastVIPDailyGiftTime(uint32_t v) { Set(m_savedDatas.lastVIPDailyGiftTime, v); }
  uint32_t firstApplicationLaunchTime() const { return m_savedDatas.firstApplicationLaunchTime; }
  void firstApplicationLaunchTime(uint32_t v) { Set(m_savedDatas.firstApplicationLaunchTime, v); }
  uint32_t lastWeeklySubPopupSeenTime() const { return m_savedDatas.lastWeeklySubPopupSeenTime; }
  void lastWeeklySubPopupSeenTime(uint32_t v) { Set(m_savedDatas.lastWeeklySubPopupSeenTime, v); }
  uint32_t sessionCount() const { return m_savedDatas.sessionCount; }
  void sessionCount(uint32_t v) { Set(m_savedDatas.sessionCount, v); }
  uint32_t lifetimeCollect() const { return m_savedDatas.lifetimeCollect; }
  void lifetimeCollect(uint32_t v) { Set(m_savedDatas.lifetimeCollect, v); }
  int32_t rateboxShown() const { return m_savedDatas.rateboxShown; }
  void rateboxShown(int32_t v) { Set(m_savedDatas.rateboxShown, v); }
  uint64_t coins() const { return m_savedDatas.coins; }
  void coins(uint64_t v) { Set(m_savedDatas.coins, v); }
  uint64_t diamonds() const { return m_savedDatas.diamonds; }
  void diamonds(uint64_t v) { Set(m_savedDatas.diamonds, v); }
  uint64_t xp() const { return m_savedDatas.xp; }
  void xp(uint64_t v) { Set(m_savedDatas.xp, v); }
  uint64_t hardCurrencies() const { return m_savedDatas.hardCurrencies; }
  void hardCurrencies(uint64_t v) { Set(m_savedDatas.hardCurrencies, v); }
  int32_t policeStationLevel() const { return m_savedDatas.policeStationLevel; }
  void policeStationLevel(int32_t v) { Set(m_savedDatas.policeStationLevel, v); }
  int32_t levelFinishedCount() const { return m_savedDatas.levelFinishedCount; }
  void levelFinishedCount(int32_t v) { Set(m_savedDatas.levelFinishedCount, v); }
  int32_t coldCaseFinishedCount() const { return m_savedDatas.coldCaseFinishedCount; }
  void coldCaseFinishedCount(int32_t v) { Set(m_savedDatas.coldCaseFinishedCount, v); }
  const std::vector<int32_t>& finishedCases() const { return m_savedDatas.finishedCases; }
  bool todaySecretCaseDone() const { return m_savedDatas.todaySecretCaseDone; }
  void todaySecretCaseDone(bool v) { Set(m_savedDatas.todaySecretCaseDone, v); }
  uint64_t dailySessionSoftCurrencyGained() const { return m_savedDatas.dailySessionSoftCurrencyGained; }
  void dailySessionSoftCurrencyGained(uint64_t v) { Set(m_savedDatas.dailySessionSoftCurrencyGained, v); }
  uint64_t dailySessionHardCurrencyGained() const { return m_savedDatas.dailySessionHardCurrencyGained; }
  void dailySessionHardCurrencyGained(uint64_t v) { Set(m_savedDatas.dailySessionHardCurrencyGained, v); }
  bool haveCompleteTutorial() const { return m_savedDatas.haveCompleteTutorial; }
  void haveCompleteTutorial(bool v) { Set(m_savedDatas.haveCompleteTutorial, v); }
  uint32_t nextCollectTime() const { return m_savedDatas.nextCollectTime; }
  void nextCollectTime(uint32_t v) { Set(m_savedDatas.nextCollectTime, v); }

  // Settings. The sound setters also drive the audio mixer.
  bool isSoundActive() const { return m_playerPrefDatas.soundActive; }
  void isSoundActive(bool v);
  bool isVibrationActive() const { return m_playerPrefDatas.vibrationActive; }
  void isVibrationActive(bool v) { Set(m_playerPrefDatas.vibrationActive, v); }
  float musicVolume() const { return m_playerPrefDatas.musicVolume; }
  void musicVolume(float v);
  float sfxVolume() const { return m_playerPrefDatas.sfxVolume; }
  void sfxVolume(float v);
  bool enableOENotifications() const { return m_playerPrefDatas.enableOENotifications; }
  void enableOENotifications(bool v) { Set(m_playerPrefDatas.enableOENotifications, v); }
  bool firstTimeOEPopup() const { return m_playerPrefDatas.firstTimeOEPopup; }
  void firstTimeOEPopup(bool v) { Set(m_playerPrefDatas.firstTimeOEPopup, v); }

  // Case bookkeeping. An index past the end of its list is answered as "not done" (the
  // RV count as -1) and changes nothing.
  void SetCaseFinished(int32_t caseId);
  void SetFamousLevelFinished(int32_t caseId);
  void SetFamousLevelUnlocked(int32_t caseId);
  void IncreaseFamousLevelRVCount(int32_t caseId);
  void SetVIPLevelDone(int32_t caseId);
  void SetSecretLevelDone(int32_t caseId);
  bool GetFamousLevelDone(int32_t caseId) const;
  bool GetFamousLevelUnlocked(int32_t caseId) const;
  int32_t GetFamousLevelRVCount(int32_t caseId) const;
  std::vector<int32_t> GetAvailableFamousLevels() const;
  int32_t famousLevelFinishedCount() const;
  int32_t vipLevelFinishedCount() const;
  int32_t secretLevelFinishedCount() const;
  bool GetVIPLevelDone(int32_t caseId) const;
  bool GetSecretLevelDone(int32_t caseId) const;
  int32_t GetNextSecretLevelIndexNotDoneYet() const;

  // Daily missions: today's set is dailyMissions[dayCount mod number of sets].
  const MissionInfo* GetCurrentMission(int32_t index) const;
  void SetCurrentMissionCompletion(int32_t missionIndex, int32_t& currentProgessValue, int32_t& targetValue,
                                   bool& missionCompleted);
  void SetAllCurrentMissionCompletion();
  void IncreaseDailySessionMinigameCount(const std::string& miniGameType);
  int32_t GetDailySessionMinigameCount(const std::string& miniGameType) const;
  void ResetAllDailySessionMinigameCount();
  int32_t GetDailySessionRegularCaseFinishedCount() const;
  int32_t GetDailySessionColdCaseFinishedCount() const;
  void IncreaseDailySessionRegularCaseFinishedCount();
  void IncreaseDailySessionColdCaseFinishedCount();
  void SetDailyMissionCompleted(int32_t index);
  bool GetDailyMissionCompleted(int32_t index) const;
  void SetDailyMissionClaimed(int32_t index);
  bool GetDailyMissionClaimed(int32_t index) const;
  bool HasDailyMissionToClaimOrSecretCaseNotYetDone() const;
  void ResetDailySessionValues();

 private:
  template <class T>
  void Set(T& field, T value) {
    field = value;
    dirty = true;
  }
  void LoadProgress();
  void SetMixer(const std::string& parameter, float decibels) const;
  // The first of today's slots whose mission names this minigame text, or -1.
  int32_t FindMinigameSlot(const std::string& miniGameType) const;

  SavedDatas m_savedDatas;
  PlayerPrefDatas m_playerPrefDatas;
  std::string m_saveError;
};
