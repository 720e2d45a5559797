/*
 * Connects the find step to its panel: Init passes the content's settings over and subscribes to
 * the panel's static event, and a tapped weapon returns through OnWeaponFound, which finishes the
 * step.
 */
#include "minigames/find/FindMinigameManager.h"

#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "minigames/find/FindMinigamePanel.h"

Tarvel::UI::TypeKey FindMinigameManager::GetSubmenuType() { return Tarvel::UI::TypeKey::Of<FindMinigamePanel>(); }

std::string FindMinigameManager::GetMinigameType() { return MiniGameTypeName(MiniGameType::Find); }

void FindMinigameManager::Init(int32_t stepIndex) {
  AMinigameManager::Init(stepIndex);
  if (FindMinigamePanel* panel = attachedUI->get()) panel->Init(m_trueIndex, m_weapons, m_evidenceTextureIndex);
  // Started again, the step still listens once.
  FindMinigamePanel::onWeaponFound->Remove(this, &FindMinigameManager::OnWeaponFound);
  FindMinigamePanel::onWeaponFound->Add(this, &FindMinigameManager::OnWeaponFound);
}

void FindMinigameManager::OnDestroy() {
  AMinigameManager::OnDestroy();
  // The static event does not end with this step, so its handler must be removed here.
  FindMinigamePanel::onWeaponFound->Remove(this, &FindMinigameManager::OnWeaponFound);
}

void FindMinigameManager::OnWeaponFound(bool win) {
  // Win or loss, the step finishes with a zero delay and the same sound plays.
  Finish(win, 0.0f);
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::discover, false);
}
