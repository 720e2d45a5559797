#include "game/Level.h"

#include <algorithm>
#include <cctype>

#include "app/ApplicationManager.h"
#include "data/GameDatas.h"
#include "game/CurrentSettings.h"
#include "game/FXManager.h"
#include "game/GamePanel.h"
#include "game/LoseRVPopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "services/AnalyticsCenter.h"
#include "ui/Vibration.h"

namespace {

using Brannock::Services::ExternalServices::Analytics::AnalyticsCenter;
using Brannock::Services::ExternalServices::Analytics::Parameters;

// The analytics services that hear the per-step event.
constexpr int kMinigameEventProviders = 11;
constexpr float kNextStepFadeDelay = 0.3f;
constexpr float kDefeatFadeDelay = 0.5f;

}  // namespace

std::string Level::caseNameKey() const {
  std::string key = "level_" + caseType;
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::replace(key.begin(), key.end(), ' ', '_');
  std::replace(key.begin(), key.end(), '\'', '_');
  return key;
}

// ---- starting the case ----

void Level::Init(int32_t levelIndex) {
  continued = false;
  m_levelIndex = levelIndex;
  ActivateOnly(0);
  minigameFinished = false;
  minigameSkipped = false;
  SendMinigameEvent(true, false);
  if (AMinigameManager* step = Step(m_currentMinigameIndex)) step->Init(m_currentMinigameIndex);
  AMinigameManager::onFinishedDelay->Add(this, &Level::OnMinigameFinished);
  GamePanel::onSkipMinigame->Add(this, &Level::OnMinigameSkipped);
  LoseRVPopup::onAcceptDefeat->Add(this, &Level::OnRefuseRv);
}

void Level::Update() {
  if (AMinigameManager* step = Step(m_currentMinigameIndex)) step->UpdateManager();
}

void Level::OnDestroy() {
  AMinigameManager::onFinishedDelay->Remove(this, &Level::OnMinigameFinished);
  GamePanel::onSkipMinigame->Remove(this, &Level::OnMinigameSkipped);
  LoseRVPopup::onAcceptDefeat->Remove(this, &Level::OnRefuseRv);
}

// ---- results ----

void Level::OnMinigameFinished(bool win) {
  if (*minigameSkipped) return;
  if (win) Vibration::Play(platform::HapticImpact::Heavy);
  if (!win && !*continued) {
    // The second-chance popup decides what comes next.
    continued = true;
    return;
  }
  if (GameDatas* datas = ApplicationManager::datas()) {
    if (AMinigameManager* step = Step(m_currentMinigameIndex)) {
      datas->IncreaseDailySessionMinigameCount(step->GetMinigameType());
    }
  }
  NextStepAfterFade(win, kNextStepFadeDelay);
}

void Level::OnMinigameSkipped(bool win) {
  if (*minigameFinished) return;
  if (win) Vibration::Play(platform::HapticImpact::Heavy);
  if (!win && !*continued) {
    continued = true;
    return;
  }
  // A skipped step does not count for the daily missions.
  NextStepAfterFade(win, kNextStepFadeDelay);
}

void Level::OnRefuseRv() { NextStepAfterFade(false, kDefeatFadeDelay); }

void Level::NextStepAfterFade(bool win, float delay) {
  FXManager* fx = FXManager::Instance();
  if (!fx) return;
  fx->onFadeInFinished.AddFor(this, [this, win] { LaunchNextMiniGame(win); });
  fx->FadeIn(delay);
}

// ---- the next step ----

void Level::LaunchNextMiniGame(bool win) {
  SendMinigameEvent(false, win);
  const int32_t ended = m_currentMinigameIndex;
  PlayTransition(ended, win);
  if (AMinigameManager* step = Step(ended)) step->gameObject().SetActive(false);
  m_currentMinigameIndex = ended + 1;
  if (!win || m_currentMinigameIndex >= static_cast<int32_t>(minigames.size())) {
    onLevelFinished->Invoke(win);
    return;
  }
  minigameFinished = false;
  minigameSkipped = false;
  SendMinigameEvent(true, false);
  if (AMinigameManager* step = Step(m_currentMinigameIndex)) {
    step->gameObject().SetActive(true);
    step->Init(m_currentMinigameIndex);
  }
}

// The effect for the step that just ended: the first three steps each find something; later
// steps only uncover the screen.
void Level::PlayTransition(int32_t endedIndex, bool win) {
  FXManager* fx = FXManager::Instance();
  if (!fx) return;
  if (CurrentSettings::Game().useOldLevel || !win) {
    fx->FadeOut();
    return;
  }
  if (endedIndex == 2 && (StepIs(2, MiniGameType::Scan) || StepIs(2, MiniGameType::RevealBrush)) &&
      StepIs(3, MiniGameType::Mugshot)) {
    fx->ConvertToSuspect(Step(3)->GetSuspectSprite(), Step(2)->GetClueSprite());
    return;
  }
  switch (endedIndex) {
    case 0:
      fx->ClueFound();
      break;
    case 1:
      if (StepIs(1, MiniGameType::DrawBody)) {
        fx->EvidenceFound();
      } else {
        fx->WeaponFound();
      }
      break;
    case 2:
      fx->EvidenceFound();
      break;
    default:
      // No effect from the fourth step on; the cover still lifts, or the next step (or the
      // win popup) would play under a covered screen that takes no input.
      fx->FadeOut();
      break;
  }
}

// A step's kind is the part of its type text before any sub-kind ("Scan_DNA" is a Scan).
bool Level::StepIs(int32_t index, MiniGameType type) const {
  AMinigameManager* step = Step(index);
  if (!step) return false;
  const std::string name = step->GetMinigameType();
  return name.substr(0, name.find('_')) == MiniGameTypeName(type);
}

AMinigameManager* Level::Step(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(minigames.size())) return nullptr;
  return minigames[static_cast<size_t>(index)].get();
}

void Level::ActivateOnly(int32_t index) {
  for (size_t i = 0; i < minigames.size(); ++i) {
    if (AMinigameManager* step = minigames[i].get()) step->gameObject().SetActive(static_cast<int32_t>(i) == index);
  }
}

// ---- analytics ----

void Level::SendMinigameEvent(bool started, bool win) {
  float duration = 0.0f;
  if (started) {
    m_currentMinigameStartTime = platform::Time::realtimeSinceStartup();
  } else {
    duration = platform::Time::realtimeSinceStartup() - m_currentMinigameStartTime;
  }
  AMinigameManager* step = Step(m_currentMinigameIndex);
  Parameters parameters{{"Phase", std::string(started ? "START" : "END")},
                        {"CaseName", caseType},
                        {"MinigameName", step ? step->GetMinigameType() : std::string()}};
  if (!started) {
    parameters.emplace("Status", std::string(win ? "COMPLETE" : "FAIL"));
    parameters.emplace("MinigameTime", duration);
  }
  AnalyticsCenter::SendEvent("Minigame", parameters, kMinigameEventProviders);
}
