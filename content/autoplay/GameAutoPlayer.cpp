#include "content/autoplay/GameAutoPlayer.h"

#include <cmath>

#include "app/MainSceneManager.h"
#include "content/catalogue/StepKinds.h"
#include "game/FXManager.h"
#include "game/GameManager.h"
#include "game/GamePanel.h"
#include "game/Level.h"
#include "game/LosePopup.h"
#include "game/LoseRVPopup.h"
#include "game/WinPopup.h"
#include "meta/GemPopUp.h"
#include "meta/MainPanel.h"
#include "meta/OfferCard.h"
#include "meta/PoliceStationPanel.h"
#include "platform/core/Engine.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/host/AdOverlay.h"
#include "platform/host/PublisherOverlay.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "ui/AClosablePopup.h"
#include "ui/MainSceneUIManager.h"
#include "ui/PushButton.h"

namespace content {
namespace {

using Tarvel::Scene::MainScene::UI::GemPopUp;
using Tarvel::Scene::MainScene::UI::MainPanel;
using Tarvel::Scene::MainScene::UI::PoliceStationPanel;

// The middle of a UI rectangle on the screen (pixels from the bottom-left).
std::optional<glm::vec2> ScreenCentre(const platform::Component& ui) {
  const auto* rect = dynamic_cast<const platform::RectTransform*>(&ui.transform());
  if (!rect) return std::nullopt;
  const auto corners = rect->GetWorldCorners();
  return glm::vec2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
}

bool OnScreen(glm::vec2 point) {
  return point.x > 0.0f && point.y > 0.0f && point.x < static_cast<float>(platform::Screen::width()) &&
         point.y < static_cast<float>(platform::Screen::height());
}

bool Pressable(const platform::Selectable* button) {
  return button && button->gameObject().activeInHierarchy() && button->IsInteractable();
}

}  // namespace

GameAutoPlayer::GameAutoPlayer(int64_t cases, uint32_t seed) : m_cases(cases), m_random(seed) {}

bool GameAutoPlayer::Chance(int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(m_random) == 1; }

void GameAutoPlayer::PollEvents(platform::Engine& engine) {
  platform::InputSystem* input = platform::Engine::Find<platform::InputSystem>();
  if (!input) return;
  // A tap is a press, a release on the next frame, then a frame with no finger.
  if (m_tap == TapPhase::Down) {
    input->InjectPointerUp(kFingerId, m_tapAt);
    m_tap = TapPhase::Lifted;
    return;
  }
  if (m_tap == TapPhase::Lifted) m_tap = TapPhase::Idle;
  if (m_wait > 0) {
    --m_wait;
    return;
  }
  if (m_quitAsked) return;
  if (CloseAd()) return;
  MainSceneManager* scene = MainSceneManager::Current();
  Tarvel::UI::MainSceneUIManager* ui = scene ? scene->mainUIManager() : nullptr;
  if (!ui || *FXManager::IsFading) return;
  if (Tarvel::UI::AUIPopup* popup = ui->activePopup()) {
    OnPopup(*popup);
    return;
  }
  // In a case the HUD stays under the step's own panel.
  GamePanel* hud = ui->GetPanel<GamePanel>();
  if (hud && hud->gameObject().activeInHierarchy()) {
    OnCase(*hud);
    return;
  }
  Tarvel::UI::AUIPanel* panel = ui->currentPanel();
  if (!panel) return;
  if (auto* main = dynamic_cast<MainPanel*>(panel)) {
    if (m_cases > 0 && m_won + m_lost >= m_cases) {
      platform::Log::Info("Autoplay: " + std::to_string(m_won + m_lost) + " cases played, " + std::to_string(m_won) +
                          " won; quitting");
      m_quitAsked = true;
      engine.RequestQuit();
      return;
    }
    OnMainPanel(*main);
  } else if (dynamic_cast<PoliceStationPanel*>(panel)) {
    OnStation(*panel);
  } else {
    TapWhenSteady(panel->m_backButton.get());
  }
}

bool GameAutoPlayer::CloseAd() {
  auto* overlay = platform::FindObjectOfType<platform::PublisherOverlay>();
  if (!overlay || !overlay->ad().showing()) return false;
  platform::AdOverlay& ad = overlay->ad();
  if (ad.secondsLeft() <= 0.0) {
    platform::Selectable* claim = ad.claimButton();
    TapWhenSteady(Pressable(claim) ? claim : ad.closeButton());
  }
  return true;
}

void GameAutoPlayer::OnPopup(Tarvel::UI::AUIPopup& popup) {
  if (auto* win = dynamic_cast<WinPopup*>(&popup)) {
    if (TapWhenSteady(win->m_normalGoldBtn.get())) FinishCase(true);
  } else if (auto* secondChance = dynamic_cast<LoseRVPopup*>(&popup)) {
    // Taken, the step is lost once more; refused, the case ends at once.
    const bool video = m_takeSecondChance && Pressable(secondChance->m_RVbtn.get());
    TapWhenSteady(video ? secondChance->m_RVbtn.get() : secondChance->m_loseBtn.get());
  } else if (auto* lose = dynamic_cast<LosePopup*>(&popup)) {
    if (TapWhenSteady(lose->m_continueBtn.get())) FinishCase(false);
  } else if (auto* gems = dynamic_cast<GemPopUp*>(&popup)) {
    // The station's income has no close button: it is collected, plainly, once that button
    // shows.
    TapWhenSteady(gems->m_normalGemBtn.get());
  } else if (auto* closable = dynamic_cast<Tarvel::UI::AClosablePopup*>(&popup)) {
    TapWhenSteady(closable->closeButton());
  }
}

void GameAutoPlayer::OnMainPanel(MainPanel& panel) {
  if (!panel.CanClick()) return;
  // The station button shows only once the player may use it.
  const std::optional<glm::vec2> station =
      panel.m_policeStationButton ? ScreenCentre(*panel.m_policeStationButton) : std::nullopt;
  if (m_stationDue && Pressable(panel.m_policeStationButton.get()) && station && OnScreen(*station)) {
    m_upgradeTried = false;
    if (TapWhenSteady(panel.m_policeStationButton.get())) m_stationDue = false;
    return;
  }
  // The card in view (the one nearest the middle of the screen): a regular case is taken,
  // a special offer is turned down.
  platform::Selectable* chosen = nullptr;
  float nearest = 0.0f;
  for (int k = 0; k < MainPanel::kCardCount; ++k) {
    Tarvel::OfferCard* card = panel.offerCard(k);
    if (!card || !card->gameObject().activeInHierarchy()) continue;
    platform::Selectable* button = card->m_acceptBtn.get();
    if (k == 0) button = Pressable(card->m_closeBtn.get()) ? card->m_closeBtn.get() : card->m_NextBtn.get();
    const std::optional<glm::vec2> centre = ScreenCentre(*card);
    if (!Pressable(button) || !centre || !OnScreen(*centre)) continue;
    const float off = std::abs(centre->x - static_cast<float>(platform::Screen::width()) / 2.0f);
    if (!chosen || off < nearest) {
      chosen = button;
      nearest = off;
    }
  }
  TapWhenSteady(chosen);
}

void GameAutoPlayer::OnStation(Tarvel::UI::AUIPanel& panel) {
  auto& station = static_cast<PoliceStationPanel&>(panel);
  if (!m_upgradeTried && Pressable(station.m_upgradeButton.get())) {
    if (TapWhenSteady(station.m_upgradeButton.get())) {
      m_upgradeTried = true;
      platform::Log::Info("Autoplay: the police station upgraded");
    }
    return;
  }
  m_upgradeTried = true;
  TapWhenSteady(panel.m_backButton.get());
}

void GameAutoPlayer::OnCase(GamePanel& hud) {
  GameManager* games = GameManager::Instance();
  Level* level = games ? games->currentLevel() : nullptr;
  if (!level) return;
  if (m_level.get() != level) {
    m_level = level;
    m_step = nullptr;
    m_loseThisCase = Chance(kLoseOneIn);
    m_takeSecondChance = Chance(2);
    m_lostAStep = false;
    platform::Log::Info("Autoplay: case " + std::to_string(m_won + m_lost + 1) + " (" + level->gameObject().name +
                        ") started" + (m_loseThisCase ? ", to be lost" : ""));
  }
  const int32_t index = level->currentMinigameIndex();
  if (index < 0 || static_cast<size_t>(index) >= level->minigames.size()) return;
  AMinigameManager* step = level->minigames[static_cast<size_t>(index)].get();
  if (!step || !step->gameObject().activeInHierarchy()) return;
  const double now = platform::Engine::Get().time().unscaledTime;
  if (step == m_step.get()) {
    // A step its built-in player has not finished in a long while is skipped, as a player
    // who is stuck would, by the HUD's skip button.
    if (now - m_stepSince > kStuckSeconds && !*Level::minigameFinished &&
        TapWhenSteady(hud.m_skipMinigameButton.get())) {
      platform::Log::Warning("Autoplay: step " + std::to_string(index) + " (" + step->GetMinigameType() +
                             ") not finished by its built-in player; skipped");
      m_stepSince = now;
    }
    return;
  }
  m_step = step;
  m_stepSince = now;
  // The player sits under the step, so it goes with it.
  platform::GameObject& host = platform::GameObject::Create("AutoPlayer");
  host.transform().SetParent(&step->gameObject().transform());
  const bool lose = m_loseThisCase && !m_lostAStep;
  if (lose && StepKinds::AttachPlayer(*step, host, false)) {
    m_lostAStep = true;
    platform::Log::Info("Autoplay: step " + std::to_string(index) + " (" + step->GetMinigameType() +
                        ") lost on purpose");
  } else if (StepKinds::AttachPlayer(*step, host, true)) {
    platform::Log::Info("Autoplay: step " + std::to_string(index) + " (" + step->GetMinigameType() + ") played");
  } else {
    platform::Log::Warning("Autoplay: no built-in player for the step " + step->GetMinigameType());
  }
}

void GameAutoPlayer::FinishCase(bool won) {
  (won ? m_won : m_lost) += 1;
  platform::Log::Info("Autoplay: case " + std::to_string(m_won + m_lost) + (won ? " won" : " lost"));
  m_level = nullptr;
  m_step = nullptr;
  // The first visit comes after the first case, then one every kStationEvery cases.
  if ((m_won + m_lost) % kStationEvery == 1) m_stationDue = true;
}

bool GameAutoPlayer::TapWhenSteady(platform::Selectable* button) {
  if (!Pressable(button)) {
    m_steady = 0;
    return false;
  }
  const std::optional<glm::vec2> centre = ScreenCentre(*button);
  if (!centre || !OnScreen(*centre)) return false;
  if (m_watched.get() != button || *centre != m_watchedAt) {
    m_watched = button;
    m_watchedAt = *centre;
    m_steady = 0;
    return false;
  }
  if (++m_steady < kSteadyFrames) return false;
  platform::InputSystem* input = platform::Engine::Find<platform::InputSystem>();
  if (!input) return false;
  m_tapAt = *centre;
  input->InjectPointerDown(kFingerId, m_tapAt);
  m_tap = TapPhase::Down;
  m_wait = kAfterTapFrames;
  m_steady = 0;
  return true;
}

}  // namespace content
