#include "data/GameDatas.h"

#include <algorithm>

#include "data/GameAssets.h"
#include "data/SaveFile.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Storage.h"

platform::Static<bool> GameDatas::isInitialized{false};
platform::Static<platform::Event<>> GameDatas::onLoadComplete;

namespace {

// Mixer levels: a slider at 1 plays at full level (0 dB), at 0 it is silent (-80 dB).
float VolumeToDecibels(float volume) { return volume * 80.0f - 80.0f; }

// A list entry by case index; none when the index is outside the list.
template <class List>
auto* EntryAt(List& list, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

bool FlagAt(const std::vector<bool>& list, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() && list[static_cast<size_t>(index)];
}

bool SetFlagAt(std::vector<bool>& list, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return false;
  list[static_cast<size_t>(index)] = true;
  return true;
}

int32_t CountTrue(const std::vector<bool>& list) {
  return static_cast<int32_t>(std::count(list.begin(), list.end(), true));
}

}  // namespace

std::string GameDatas::SaveFilePath() const {
  return SaveFile::InFolder(dataFolder.empty() ? platform::Storage::PrivateFolder() : dataFolder).path();
}

void GameDatas::LoadDatas() {
  isInitialized = false;
  m_playerPrefDatas = PlayerPrefDatas{};
  m_playerPrefDatas.ReadFromPlayerPrefs();
  // No cloud copy of the record exists, so the progress always comes from the file.
  LoadProgress();
  isInitialized = true;
  onLoadComplete->Invoke();
}

void GameDatas::LoadProgress() {
  SavedDatas record;
  const SaveFile file(SaveFilePath());
  // Saves cut short by an earlier run left their temporary copies beside the file.
  platform::AtomicFile::RemoveLeftovers(file.path());
  if (file.Exists()) {
    std::string error;
    if (file.Read(record, error)) {
      file.Write(record);
    } else {
      // The player's progress may still be recoverable by hand: keep the file, never delete it.
      record = SavedDatas{};
      const auto stamp = static_cast<uint32_t>(platform::DateTime::UtcNow().Seconds());
      const std::string aside = file.MoveAside("corrupt", stamp);
      platform::Log::Error("GameDatas - unreadable save file " + file.path() + " (" + error + "), " +
                           (aside.empty() ? std::string("left in place") : "kept as " + aside) +
                           "; starting from a new record");
    }
  }
  record.Upgrade();
  m_savedDatas = std::move(record);
}

void GameDatas::SaveDatas() {
  if (!dirty) return;
  std::string error;
  const bool written = SaveFile(SaveFilePath()).Write(m_savedDatas, &error);
  m_playerPrefDatas.WriteToPlayerPrefs();
  const bool settingsWritten = platform::PlayerPrefs::Save();
  if (!written) {
    m_saveError = error;
  } else if (!settingsWritten) {
    m_saveError = "cannot write the settings to the preference store";
  } else {
    m_saveError.clear();
  }
  // A failed write keeps the data dirty, so the next save tries again.
  if (written) dirty = false;
}

void GameDatas::LoadSettings() {
  isSoundActive(m_playerPrefDatas.soundActive);
  musicVolume(m_playerPrefDatas.musicVolume);
  sfxVolume(m_playerPrefDatas.sfxVolume);
  dirty = false;
}

void GameDatas::SetMixer(const std::string& parameter, float decibels) const {
  if (assets && assets->audioMixer) assets->audioMixer(parameter, decibels);
}

void GameDatas::isSoundActive(bool v) {
  Set(m_playerPrefDatas.soundActive, v);
  SetMixer("Master", v ? 0.0f : -80.0f);
}

void GameDatas::musicVolume(float v) {
  Set(m_playerPrefDatas.musicVolume, v);
  SetMixer("Music", VolumeToDecibels(v));
}

void GameDatas::sfxVolume(float v) {
  Set(m_playerPrefDatas.sfxVolume, v);
  SetMixer("Sfx", VolumeToDecibels(v));
}

void GameDatas::SetCaseFinished(int32_t caseId) {
  std::vector<int32_t>& cases = m_savedDatas.finishedCases;
  if (std::find(cases.begin(), cases.end(), caseId) == cases.end()) cases.push_back(caseId);
  dirty = true;
}

void GameDatas::SetFamousLevelFinished(int32_t caseId) {
  if (FamousLevelData* entry = EntryAt(m_savedDatas.famousLevelDatas, caseId)) {
    entry->done = true;
    dirty = true;
  }
}

void GameDatas::SetFamousLevelUnlocked(int32_t caseId) {
  if (FamousLevelData* entry = EntryAt(m_savedDatas.famousLevelDatas, caseId)) {
    entry->unlocked = true;
    dirty = true;
  }
}

void GameDatas::IncreaseFamousLevelRVCount(int32_t caseId) {
  FamousLevelData* entry = EntryAt(m_savedDatas.famousLevelDatas, caseId);
  if (!entry) return;
  // Three videos unlock a famous case.
  if (++entry->RVCount >= 3) entry->unlocked = true;
  dirty = true;
}

void GameDatas::SetVIPLevelDone(int32_t caseId) {
  if (SetFlagAt(m_savedDatas.vipLevelDones, caseId)) dirty = true;
}

void GameDatas::SetSecretLevelDone(int32_t caseId) {
  if (SetFlagAt(m_savedDatas.secretLevelDones, caseId)) dirty = true;
}

bool GameDatas::GetFamousLevelDone(int32_t caseId) const {
  const FamousLevelData* entry = EntryAt(m_savedDatas.famousLevelDatas, caseId);
  return entry && entry->done;
}

bool GameDatas::GetFamousLevelUnlocked(int32_t caseId) const {
  const FamousLevelData* entry = EntryAt(m_savedDatas.famousLevelDatas, caseId);
  return entry && entry->unlocked;
}

int32_t GameDatas::GetFamousLevelRVCount(int32_t caseId) const {
  const FamousLevelData* entry = EntryAt(m_savedDatas.famousLevelDatas, caseId);
  return entry ? entry->RVCount : -1;
}

std::vector<int32_t> GameDatas::GetAvailableFamousLevels() const {
  std::vector<int32_t> available;
  const auto& famous = m_savedDatas.famousLevelDatas;
  for (size_t i = 0; i < famous.size(); ++i) {
    if (!famous[i].done) available.push_back(static_cast<int32_t>(i));
  }
  return available;
}

int32_t GameDatas::famousLevelFinishedCount() const {
  const auto& famous = m_savedDatas.famousLevelDatas;
  return static_cast<int32_t>(std::count_if(famous.begin(), famous.end(), [](const auto& e) { return e.done; }));
}

int32_t GameDatas::vipLevelFinishedCount() const { return CountTrue(m_savedDatas.vipLevelDones); }
int32_t GameDatas::secretLevelFinishedCount() const { return CountTrue(m_savedDatas.secretLevelDones); }
bool GameDatas::GetVIPLevelDone(int32_t caseId) const { return FlagAt(m_savedDatas.vipLevelDones, caseId); }
bool GameDatas::GetSecretLevelDone(int32_t caseId) const { return FlagAt(m_savedDatas.secretLevelDones, caseId); }

int32_t GameDatas::GetNextSecretLevelIndexNotDoneYet() const {
  for (int32_t i = 0; i < static_cast<int32_t>(SavedDatas::kSecretLevelCount); ++i) {
    if (!GetSecretLevelDone(i)) return i;
  }
  return -1;
}

const MissionInfo* GameDatas::GetCurrentMission(int32_t index) const {
  if (!assets || assets->dailyMissions.empty()) return nullptr;
  const auto& sets = assets->dailyMissions;
  const DailyMissionInfos& today = sets[m_savedDatas.dayCount % sets.size()];
  return EntryAt(today.missions, index);
}

void GameDatas::SetCurrentMissionCompletion(int32_t missionIndex, int32_t& currentProgessValue, int32_t& targetValue,
                                            bool& missionCompleted) {
  currentProgessValue = 0;
  targetValue = 0;
  missionCompleted = false;
  const MissionInfo* mission = GetCurrentMission(missionIndex);
  if (!mission) return;
  targetValue = mission->value;
  // Currency totals are 64-bit; the missions screen works with their low 32 bits.
  auto low32 = [](uint64_t total) { return static_cast<int32_t>(static_cast<uint32_t>(total)); };
  switch (mission->missionType) {
    case MissionType::CheckXMinigameCount:
      currentProgessValue = GetDailySessionMinigameCount(mission->GetMissionTypeString());
      break;
    case MissionType::CheckSpecificFamousCaseIndexXFinished:
      targetValue = 1;
      currentProgessValue = GetFamousLevelDone(mission->value) ? 1 : 0;
      break;
    case MissionType::CollectXSoftCurrency:
      currentProgessValue = low32(m_savedDatas.dailySessionSoftCurrencyGained);
      break;
    case MissionType::CollectXHardCurrency:
      currentProgessValue = low32(m_savedDatas.dailySessionHardCurrencyGained);
      break;
    case MissionType::FinishXRegularCase:
      currentProgessValue = m_savedDatas.dailySessionRegularCaseFinishedCount;
      break;
    case MissionType::FinishXColdCase:
      currentProgessValue = m_savedDatas.dailySessionColdCaseFinishedCount;
      break;
  }
  missionCompleted = currentProgessValue >= targetValue;
  // A completed flag stays set until the next day, even if the measure falls.
  if (missionCompleted) SetDailyMissionCompleted(missionIndex);
}

void GameDatas::SetAllCurrentMissionCompletion() {
  for (int32_t i = 0; i < static_cast<int32_t>(SavedDatas::kDailyMissionCount); ++i) {
    int32_t current = 0, target = 0;
    bool completed = false;
    SetCurrentMissionCompletion(i, current, target, completed);
  }
}

int32_t GameDatas::FindMinigameSlot(const std::string& miniGameType) const {
  for (int32_t i = 0; i < static_cast<int32_t>(SavedDatas::kDailyMissionCount); ++i) {
    const MissionInfo* mission = GetCurrentMission(i);
    if (mission && mission->GetMissionTypeString() == miniGameType) return i;
  }
  return -1;
}

void GameDatas::IncreaseDailySessionMinigameCount(const std::string& miniGameType) {
  // A minigame counts once, into the first of today's missions that names it.
  if (int32_t* count = EntryAt(m_savedDatas.dailySessionMinigameCounts, FindMinigameSlot(miniGameType))) {
    ++*count;
    dirty = true;
  }
}

int32_t GameDatas::GetDailySessionMinigameCount(const std::string& miniGameType) const {
  const int32_t* count = EntryAt(m_savedDatas.dailySessionMinigameCounts, FindMinigameSlot(miniGameType));
  return count ? *count : 0;
}

void GameDatas::ResetAllDailySessionMinigameCount() {
  std::fill(m_savedDatas.dailySessionMinigameCounts.begin(), m_savedDatas.dailySessionMinigameCounts.end(), 0);
  dirty = true;
}

int32_t GameDatas::GetDailySessionRegularCaseFinishedCount() const {
  return m_savedDatas.dailySessionRegularCaseFinishedCount;
}

int32_t GameDatas::GetDailySessionColdCaseFinishedCount() const {
  return m_savedDatas.dailySessionColdCaseFinishedCount;
}

void GameDatas::IncreaseDailySessionRegularCaseFinishedCount() {
  Set(m_savedDatas.dailySessionRegularCaseFinishedCount, m_savedDatas.dailySessionRegularCaseFinishedCount + 1);
}

void GameDatas::IncreaseDailySessionColdCaseFinishedCount() {
  Set(m_savedDatas.dailySessionColdCaseFinishedCount, m_savedDatas.dailySessionColdCaseFinishedCount + 1);
}

namespace {

bool* DailyFlag(std::optional<SavedDatas::DailyFlags>& flags, int32_t index) {
  return flags ? EntryAt(*flags, index) : nullptr;
}

bool DailyFlagSet(const std::optional<SavedDatas::DailyFlags>& flags, int32_t index) {
  const bool* flag = flags ? EntryAt(*flags, index) : nullptr;
  return flag && *flag;
}

}  // namespace

void GameDatas::SetDailyMissionCompleted(int32_t index) {
  if (bool* flag = DailyFlag(m_savedDatas.dailyMissionCompleteds, index)) Set(*flag, true);
}

bool GameDatas::GetDailyMissionCompleted(int32_t index) const {
  return DailyFlagSet(m_savedDatas.dailyMissionCompleteds, index);
}

void GameDatas::SetDailyMissionClaimed(int32_t index) {
  if (bool* flag = DailyFlag(m_savedDatas.dailyMissionClaimeds, index)) Set(*flag, true);
}

bool GameDatas::GetDailyMissionClaimed(int32_t index) const {
  return DailyFlagSet(m_savedDatas.dailyMissionClaimeds, index);
}

bool GameDatas::HasDailyMissionToClaimOrSecretCaseNotYetDone() const {
  bool allCompleted = true;
  for (int32_t i = 0; i < static_cast<int32_t>(SavedDatas::kDailyMissionCount); ++i) {
    if (GetDailyMissionCompleted(i) && !GetDailyMissionClaimed(i)) return true;
    allCompleted = allCompleted && GetDailyMissionCompleted(i);
  }
  if (m_savedDatas.todaySecretCaseDone) return false;
  // All three done and the secret case not played yet: it is waiting.
  return allCompleted;
}

void GameDatas::ResetDailySessionValues() {
  for (auto* flags : {&m_savedDatas.dailyMissionCompleteds, &m_savedDatas.dailyMissionClaimeds}) {
    if (*flags) flags->value().fill(false);
  }
  m_savedDatas.todaySecretCaseDone = false;
  m_savedDatas.dailySessionRegularCaseFinishedCount = 0;
  m_savedDatas.dailySessionColdCaseFinishedCount = 0;
  m_savedDatas.dailySessionSoftCurrencyGained = 0;
  m_savedDatas.dailySessionHardCurrencyGained = 0;
  std::fill(m_savedDatas.dailySessionMinigameCounts.begin(), m_savedDatas.dailySessionMinigameCounts.end(), 0);
  dirty = true;
}
