#include "minigames/analyse_dna/AnalyseDNAAutoPlayer.h"

#include "game/FXManager.h"
#include "game/Level.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"

namespace {

platform::InputSystem* Pointer() { return platform::Engine::Find<platform::InputSystem>(); }

}  // namespace

void AnalyseDNAAutoPlayer::Update() {
  m_sinceLastPress += platform::Time::deltaTime();
  platform::InputSystem* input = Pointer();
  if (!input) return;
  // A press lasts one frame: the finger lifts where it went down.
  if (m_down) {
    input->InjectPointerUp(kFingerId, *m_down);
    m_down.reset();
    return;
  }
  if (!Ready() || m_sinceLastPress < kPressSeconds) return;
  const std::optional<glm::vec2> at = Centre(Choose());
  if (!at) return;
  input->InjectPointerDown(kFingerId, *at);
  m_down = at;
  m_sinceLastPress = 0.0f;
  ++m_presses;
}

bool AnalyseDNAAutoPlayer::Ready() const {
  const AnalyseDNAMinigameManager* dna = minigame.get();
  const AnalyseDNAMinigamePanel* panel = AnalyseDNAMinigameManager::attachedUI->get();
  return dna && panel && dna->gameObject().activeInHierarchy() && panel->gameObject().activeInHierarchy() &&
         !panel->isEmptying() && !*Level::minigameFinished && !*FXManager::IsFading;
}

platform::RectTransform* AnalyseDNAAutoPlayer::Choose() {
  AnalyseDNAMinigamePanel& panel = *AnalyseDNAMinigameManager::attachedUI->get();
  auto buttonRect = [&panel](int index) -> platform::RectTransform* {
    const auto i = static_cast<size_t>(index);
    Tarvel::UI::PushButton* button = i < panel.m_colorsButtons.size() ? panel.m_colorsButtons[i].get() : nullptr;
    return button ? dynamic_cast<platform::RectTransform*>(&button->transform()) : nullptr;
  };
  if (spoilFirst) {
    if (!minigame->isFull()) return buttonRect(0);
    spoilFirst = false;
    Tarvel::UI::PushButton* retry = panel.m_retryButton.get();
    return retry ? dynamic_cast<platform::RectTransform*>(&retry->transform()) : nullptr;
  }
  float poured = 0.0f;
  for (int i = 0; i < AnalyseDNAMinigameManager::kLiquidCount; ++i) {
    poured += Expected(i);
    if (poured < minigame->m_stepsHeight[static_cast<size_t>(i)] + kPastTheMark) return buttonRect(i);
  }
  return nullptr;
}

float AnalyseDNAAutoPlayer::Expected(int index) const {
  float expected = minigame->targetLiquidHeights()[static_cast<size_t>(index)];
  const platform::Transform* spawner = minigame->m_spawnerTransform.get();
  if (!spoilFirst && spawner) {
    // A falling drop has not always landed yet: counted until it is gone, it can only
    // make the player wait for it, never pour past the mark.
    const std::string& tag = minigame->m_colorTags[static_cast<size_t>(index)];
    for (int c = 0; c < spawner->childCount(); ++c) {
      if (spawner->GetChild(c)->gameObject().tag == tag) expected += AnalyseDNAMinigameManager::kDropHeight;
    }
  }
  return expected;
}

std::optional<glm::vec2> AnalyseDNAAutoPlayer::Centre(const platform::RectTransform* rect) {
  if (!rect) return std::nullopt;
  const auto corners = rect->GetWorldCorners();
  return glm::vec2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
}
