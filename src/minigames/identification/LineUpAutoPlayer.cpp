/*
 * Each frame either moves on a tap already under way or, once `Ready` allows it, starts a new one
 * on a suspect's button.
 */
#include "minigames/identification/LineUpAutoPlayer.h"

#include "game/FXManager.h"
#include "game/Level.h"
#include "minigames/identification/LineUpMinigamePanel.h"
#include "platform/core/GameObject.h"

void LineUpAutoPlayer::Update() {
  if (m_finger.busy()) {
    m_finger.Update();
    return;
  }
  if (!Ready()) return;
  LineUpMinigamePanel& panel = *LineUpMinigameManager::attachedUI->get();
  const auto count = static_cast<int32_t>(panel.m_suspects.size());
  const int32_t guilty = panel.culprit();
  // The modulo keeps a deliberate miss inside the row: with 4 suspects and guilty 3, (3 + 1) % 4
  // gives 0. `Ready` has already refused an empty row, so `count` is not zero here.
  const int32_t index = chooseGuilty ? guilty : (guilty + 1) % count;
  if (Tarvel::UI::PushButton* button = panel.m_suspects[static_cast<size_t>(index)].get()) m_finger.Start(*button);
}

bool LineUpAutoPlayer::Ready() const {
  const LineUpMinigameManager* lineUp = minigame.get();
  const LineUpMinigamePanel* panel = LineUpMinigameManager::attachedUI->get();
  return lineUp && panel && lineUp->gameObject().activeInHierarchy() && panel->gameObject().activeInHierarchy() &&
         !panel->m_suspects.empty() && !*FXManager::IsFading && !*Level::minigameFinished &&
         ButtonTapFinger::Opened(panel->m_sizeLerps);
}
