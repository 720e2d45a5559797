/*
 * Alternates between a running tap, a countdown of frames and a check that the witness can be
 * tapped. The panel's own clue counter decides when to stop.
 */
#include "minigames/identification/WitnessAutoPlayer.h"

#include "game/FXManager.h"
#include "minigames/identification/WitnessMinigamePanel.h"
#include "platform/core/GameObject.h"

void WitnessAutoPlayer::Update() {
  if (m_finger.busy()) {
    m_finger.Update();
    // Set in the frame the tap ends: with 20, the next twenty updates only count down and the one
    // after may tap.
    if (!m_finger.busy()) m_wait = pauseFrames;
    return;
  }
  if (m_wait > 0) {
    --m_wait;
    return;
  }
  if (!Ready()) return;
  if (Tarvel::UI::PushButton* witness = WitnessMinigameManager::attachedUI->get()->m_witnessButton.get()) {
    m_finger.Start(*witness);
  }
}

bool WitnessAutoPlayer::Ready() const {
  const WitnessMinigameManager* step = minigame.get();
  const WitnessMinigamePanel* panel = WitnessMinigameManager::attachedUI->get();
  if (!step || !panel || !step->gameObject().activeInHierarchy() || !panel->gameObject().activeInHierarchy()) {
    return false;
  }
  const RectTransformSizeLerp* title = panel->m_titleSizeLerp.get();
  // The panel's `Init` sends the title to position 1, so resting there means opened. A panel
  // without a title bar counts as opened.
  const bool opened = !title || (title->currentIndex() == 1 && !title->IsInLerp());
  return opened && !*FXManager::IsFading && panel->currentClue() < static_cast<int>(step->m_clues.size());
}
