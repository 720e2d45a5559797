/*
 * Makes one tap on a weapon button and then rests until Restart. Update walks m_phase from Waiting
 * through Down to Done, pressing in one call and lifting in the next at the stored point. While
 * the panel is not ready or the chosen button has no rectangle, it stays in Waiting and tries
 * again on the next call.
 */
#include "minigames/find/FindAutoPlayer.h"

#include "game/FXManager.h"
#include "minigames/find/FindMinigamePanel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"

// Call this once done() is true: from Down, going back to Waiting would skip the pending lift.
void FindAutoPlayer::Restart(bool right) {
  chooseRight = right;
  m_phase = Phase::Waiting;
}

void FindAutoPlayer::Update() {
  platform::InputSystem* input = platform::Engine::Find<platform::InputSystem>();
  if (!input) return;
  switch (m_phase) {
    case Phase::Waiting: {
      if (!Ready()) return;
      const std::optional<glm::vec2> at = ButtonOnScreen(ChosenWeapon());
      if (!at) return;
      m_at = *at;
      input->InjectPointerDown(kFingerId, m_at);
      m_phase = Phase::Down;
      break;
    }
    case Phase::Down:
      input->InjectPointerUp(kFingerId, m_at);
      m_phase = Phase::Done;
      break;
    case Phase::Done:
      break;
  }
}

// The step is current, the screen uncovered and every block of the panel opened.
bool FindAutoPlayer::Ready() const {
  const FindMinigameManager* find = minigame.get();
  const FindMinigamePanel* panel = FindMinigameManager::attachedUI->get();
  if (!find || !panel || !find->gameObject().activeInHierarchy() || !panel->gameObject().activeInHierarchy()) {
    return false;
  }
  if (*FXManager::IsFading) return false;
  for (const auto& lerp : panel->m_sizeLerps) {
    // Index 1 is the opened state, and a block still gliding would move its button away from the
    // point tapped. Unset entries do not hold the tap back.
    if (lerp && (lerp->currentIndex() != 1 || lerp->IsInLerp())) return false;
  }
  return true;
}

int32_t FindAutoPlayer::ChosenWeapon() const {
  const int32_t right = minigame->m_trueIndex;
  if (chooseRight) return right;
  // Gives the lowest wrong index: for right 0 it is 1, for right 2 it is 0.
  return right == 0 ? 1 : 0;
}

std::optional<glm::vec2> FindAutoPlayer::ButtonOnScreen(int32_t index) const {
  const FindMinigamePanel* panel = FindMinigameManager::attachedUI->get();
  if (!panel || index < 0 || static_cast<size_t>(index) >= panel->m_weapons.size()) return std::nullopt;
  const Tarvel::UI::PushButton* button = panel->m_weapons[static_cast<size_t>(index)].get();
  const auto* rect = button ? dynamic_cast<const platform::RectTransform*>(&button->transform()) : nullptr;
  if (!rect) return std::nullopt;
  const auto corners = rect->GetWorldCorners();
  // Averages two opposite corners: (100, 50) and (300, 150) give (200, 100).
  return glm::vec2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
}
