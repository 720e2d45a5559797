/*
 * Taps a candidate whenever the choice step is ready and undecided, choosing the match or, with
 * chooseMatch off, the candidate after it.
 */
#include "minigames/identification/ChoiceAutoPlayer.h"

#include "game/FXManager.h"
#include "game/Level.h"
#include "minigames/identification/ChoiceMinigamePanel.h"
#include "platform/core/GameObject.h"

void ChoiceAutoPlayer::Update() {
  // A tap under way is finished before Ready is asked, so the press is lifted even if the step
  // ends meanwhile.
  if (m_finger.busy()) {
    m_finger.Update();
    return;
  }
  if (!Ready()) return;
  ChoiceMinigamePanel& panel = *ChoiceMinigameManager::attachedUI->get();
  const auto count = static_cast<int32_t>(panel.m_choices.size());
  const int32_t match = panel.trueChoiceIndex();
  // The remainder wraps the last place to the first: match 3 of 4 gives 0. Ready has ruled out an
  // empty list, so count is not zero.
  const int32_t index = chooseMatch ? match : (match + 1) % count;
  if (Tarvel::UI::PushButton* button = panel.m_choices[static_cast<size_t>(index)].get()) m_finger.Start(*button);
}

bool ChoiceAutoPlayer::Ready() const {
  const ChoiceMinigameManager* choice = minigame.get();
  const ChoiceMinigamePanel* panel = ChoiceMinigameManager::attachedUI->get();
  return choice && panel && choice->gameObject().activeInHierarchy() && panel->gameObject().activeInHierarchy() &&
         !panel->m_choices.empty() && !*FXManager::IsFading && !*Level::minigameFinished &&
         ButtonTapFinger::Opened(panel->m_sizeLerps);
}
