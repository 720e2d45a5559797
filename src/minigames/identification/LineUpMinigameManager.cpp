/*
 * Hands the step's clues and guilty index to the attached panel and turns the panel's verdict into
 * the end of the step. The subscription lasts from `Init` to `OnDestroy`.
 */
#include "minigames/identification/LineUpMinigameManager.h"

#include "minigames/identification/LineUpMinigamePanel.h"

Tarvel::UI::TypeKey LineUpMinigameManager::GetSubmenuType() { return Tarvel::UI::TypeKey::Of<LineUpMinigamePanel>(); }

std::string LineUpMinigameManager::GetMinigameType() { return MiniGameTypeName(MiniGameType::LineUp); }

void LineUpMinigameManager::Init(int32_t stepIndex) {
  AMinigameManager::Init(stepIndex);
  if (LineUpMinigamePanel* panel = attachedUI->get()) panel->Init(m_trueIndex, m_clues);
  // Once, however often the step is started.
  LineUpMinigamePanel::onCulpritFound->Remove(this, &LineUpMinigameManager::OnCulpritFound);
  LineUpMinigamePanel::onCulpritFound->Add(this, &LineUpMinigameManager::OnCulpritFound);
}

void LineUpMinigameManager::OnCulpritFound(bool win) { Finish(win, 0.0f); }

void LineUpMinigameManager::OnDestroy() {
  // The event is static and does not go away with this manager, so the handler bound to `this`
  // must be taken off here.
  LineUpMinigamePanel::onCulpritFound->Remove(this, &LineUpMinigameManager::OnCulpritFound);
  AMinigameManager::OnDestroy();
}
