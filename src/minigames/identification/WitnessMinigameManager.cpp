/*
 * Picks the texts for the kind of teller, fills the attached panel and ends the step as won when
 * the panel reports the last clue told. The panel's event is static, so `Init` subscribes and
 * `OnDestroy` unsubscribes.
 */
#include "minigames/identification/WitnessMinigameManager.h"

#include "minigames/identification/WitnessMinigamePanel.h"
#include "platform/io/Localization.h"

Tarvel::UI::TypeKey WitnessMinigameManager::GetSubmenuType() { return Tarvel::UI::TypeKey::Of<WitnessMinigamePanel>(); }

std::string WitnessMinigameManager::GetMinigameType() { return MiniGameTypeName(MiniGameType::Witness); }

void WitnessMinigameManager::Init(int32_t stepIndex) {
  AMinigameManager::Init(stepIndex);
  // Any value other than the partner is told by a witness.
  m_isPartner = m_witnessType == WitnessType::Partner;
  // These texts are looked up again on each `Init`, before the panel is filled with them.
  m_title = platform::Localization::Get(m_isPartner ? "witness_ask_partner" : "witness_question_witness");
  m_guide_1 = platform::Localization::Get(m_isPartner ? kPartnerLineTerm : kWitnessLineTerm);
  if (WitnessMinigamePanel* panel = attachedUI->get()) panel->Init(m_clues, m_witness, m_title, m_guide_1, m_isPartner);
  // Removing first keeps a repeated `Init` from subscribing twice, which would call `Finish` twice
  // for one ending.
  WitnessMinigamePanel::onWitnessDone->Remove(this, &WitnessMinigameManager::OnWitnessDone);
  WitnessMinigamePanel::onWitnessDone->Add(this, &WitnessMinigameManager::OnWitnessDone);
}

// The delay is the panel's `m_secondsUntilNext`, which leaves time to see the last clue.
void WitnessMinigameManager::OnWitnessDone(float delay) { Finish(true, delay); }

void WitnessMinigameManager::OnDestroy() {
  WitnessMinigamePanel::onWitnessDone->Remove(this, &WitnessMinigameManager::OnWitnessDone);
  AMinigameManager::OnDestroy();
}
