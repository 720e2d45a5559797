/*
 * Builds the candidate lists for a play and settles the step from the player's tap. Init draws the
 * place of the match, inserts it into copies of the content's lists, picks the title and passes
 * all of it to the panel. The answer comes back through the static onChoiceDone event.
 */
#include "minigames/identification/ChoiceMinigameManager.h"

#include <algorithm>

#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "minigames/identification/ChoiceMinigamePanel.h"
#include "platform/core/Random.h"
#include "platform/io/Localization.h"

Tarvel::UI::TypeKey ChoiceMinigameManager::GetSubmenuType() { return Tarvel::UI::TypeKey::Of<ChoiceMinigamePanel>(); }

std::string ChoiceMinigameManager::GetMinigameType() { return MiniGameTypeName(MiniGameType::Choice); }

void ChoiceMinigameManager::Init(int32_t stepIndex) {
  AMinigameManager::Init(stepIndex);
  m_trueIndex = DrawTrueIndex();
  // The step's own lists stay as the content set them: a fresh play draws a fresh place.
  m_data = m_fakeData;
  m_suspects = m_fakeSuspects;
  // Both inserts use the same place, which keeps each candidate beside its owner: at place 2, A B
  // C becomes A B match C.
  m_data.insert(m_data.begin() + m_trueIndex, m_realData);
  m_suspects.insert(m_suspects.begin() + m_trueIndex, m_realSuspect);
  m_title = ChooseTitle();
  if (ChoiceMinigamePanel* panel = attachedUI->get()) panel->Init(m_trueIndex, m_data, m_title, m_suspects);
  // Removing first keeps a single subscription when Init runs again; a second one would finish the
  // step twice per tap.
  ChoiceMinigamePanel::onChoiceDone->Remove(this, &ChoiceMinigameManager::OnChoiceDone);
  ChoiceMinigamePanel::onChoiceDone->Add(this, &ChoiceMinigameManager::OnChoiceDone);
}

int32_t ChoiceMinigameManager::DrawTrueIndex() const {
  const int32_t place = platform::Random::Range(0, kPlaces);
  // With fewer than three other candidates the last place is right after them.
  const auto others = static_cast<int32_t>(std::min(m_fakeData.size(), m_fakeSuspects.size()));
  // With two others, a draw of 3 becomes 2, the end of the list, where an insert is still valid.
  return std::min(place, others);
}

std::string ChoiceMinigameManager::ChooseTitle() const {
  // front() needs a non-empty list, so this must follow the insert in Init. The first sprite may
  // be the match or another candidate.
  const std::shared_ptr<platform::Sprite>& first = m_data.front();
  if (first && first->name.find("finger") != std::string::npos) return platform::Localization::Get(kFingerprintTitleTerm);
  return platform::Localization::Get("choice_title");
}

void ChoiceMinigameManager::OnChoiceDone(bool win) {
  Finish(win, 0.0f);
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::discover, false);
}

void ChoiceMinigameManager::OnDestroy() {
  ChoiceMinigamePanel::onChoiceDone->Remove(this, &ChoiceMinigameManager::OnChoiceDone);
  AMinigameManager::OnDestroy();
}
