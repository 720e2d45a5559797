/*
 * Resets the witness's screen in `Init`, then lets each click on the witness run `NextClue`.
 * `m_currentClue` is both the index of the next clue and the number already told, and when it
 * reaches the clue count `onWitnessDone` is raised. The five strip images are handled as one list,
 * in the same order as the entries of `partsActive`.
 */
#include "minigames/identification/WitnessMinigamePanel.h"

#include "game/FXManager.h"
#include "game/PictureStrips.h"
#include "platform/core/Utf8.h"
#include "ui/Vibration.h"

void WitnessMinigamePanel::Start() {
  if (Tarvel::UI::PushButton* witness = m_witnessButton.get()) {
    witness->onClick.Add(this, &WitnessMinigamePanel::NextClue);
  }
}

void WitnessMinigamePanel::Init(const std::vector<Clue>& clues, const std::shared_ptr<platform::Sprite>& witness,
                                const std::string& title, const std::string& guide_1, bool isPartner) {
  if (platform::GameObject* arrow = m_tutoArrow.get()) arrow->SetActive(true);
  if (platform::Text* text = m_title.get()) text->text = platform::Utf8::ToUpper(title);
  ShowStrips(false);
  if (platform::GameObject* bubble = m_bubble.get()) bubble->SetActive(false);
  // The panel keeps its own copy, so later taps do not depend on the caller's list.
  m_clues = clues;
  m_currentClue = 0;
  if (platform::Image* picture = m_witnessRenderer.get()) picture->sprite = witness;
  if (RectTransformSizeLerp* bar = m_titleSizeLerp.get()) {
    // Back to position 0 first, so the bar has a way to travel to position 1 each time the step
    // starts.
    bar->SetPos(0, true);
    bar->SetPos(1, false);
  }
  if (platform::Text* line = m_guide_1.get()) line->text = guide_1;
  if (platform::Image* guide = m_guide_2.get()) guide->sprite = isPartner ? m_guideSprite1 : m_guideSprite2;
}

void WitnessMinigamePanel::NextClue() {
  if (*FXManager::IsFading) return;
  if (platform::GameObject* arrow = m_tutoArrow.get()) arrow->SetActive(false);
  Vibration::Play(platform::HapticImpact::Medium);
  // Taps after the last clue still vibrate but get no further, so the ending is not reported
  // again.
  if (m_currentClue >= static_cast<int>(m_clues.size())) return;
  if (platform::Animator* animator = m_animator.get()) animator->SetTrigger("Click");
  const Clue& clue = m_clues[static_cast<size_t>(m_currentClue)];
  const std::vector<platform::Image*> parts = CluePartImages();
  // A shorter list counts as no list at all: three entries show the whole picture, while five with
  // only the third false darken strip 2 alone. This check also keeps the index into `partsActive`
  // below in range.
  const bool partly = clue.partsActive.size() >= static_cast<size_t>(kStripCount);
  for (int i = 0; i < kStripCount; ++i) {
    platform::Image* part = parts[static_cast<size_t>(i)];
    if (!part) continue;
    part->sprite = PictureStrips::StripOf(clue.image, i, kStripCount);
    const bool hidden = partly && !clue.partsActive[static_cast<size_t>(i)];
    part->color = hidden ? kHiddenPartColor : platform::Color::White();
  }
  ShowStrips(true);
  if (platform::GameObject* bubble = m_bubble.get()) bubble->SetActive(true);
  ++m_currentClue;
  if (m_currentClue == static_cast<int>(m_clues.size())) onWitnessDone->Invoke(m_secondsUntilNext);
}

// An image that content left unset comes back as null but keeps its place, so strip numbers stay
// right and callers must test each entry.
std::vector<platform::Image*> WitnessMinigamePanel::CluePartImages() const {
  return {m_cluePartTop.get(), m_cluePartMiddleTop.get(), m_cluePartMiddle.get(), m_cluePartMiddleBottom.get(),
          m_cluePartBottom.get()};
}

void WitnessMinigamePanel::ShowStrips(bool shown) {
  for (platform::Image* part : CluePartImages()) {
    if (part) part->gameObject().SetActive(shown);
  }
}

