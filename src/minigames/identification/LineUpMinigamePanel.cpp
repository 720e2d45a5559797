/*
 * Fills the clue cards, remembers the guilty index and reports whether a tapped suspect has that
 * index. `Start` binds each button to its place in `m_suspects`, so `m_culprit` must count in the
 * same order.
 */
#include "minigames/identification/LineUpMinigamePanel.h"

#include <glm/gtc/quaternion.hpp>

#include "game/FXManager.h"
#include "ui/SizeLerpOpening.h"

void LineUpMinigamePanel::Start() {
  for (size_t i = 0; i < m_suspects.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    if (Tarvel::UI::PushButton* button = m_suspects[i].get()) {
      button->onClick.AddFor(this, [this, index] { OnClickCulprit(index); });
    }
  }
}

void LineUpMinigamePanel::Init(int32_t trueCulpritIndex, const std::vector<std::shared_ptr<platform::Sprite>>& clues) {
  // Walks the cards, not the clues: with three cards and two clues, cards 0 and 1 are shown and
  // card 2 is switched off.
  for (size_t i = 0; i < m_clues.size(); ++i) {
    platform::Image* image = m_clues[i].get();
    if (!image) continue;
    // A card the case has no clue for stays empty rather than showing a blank picture.
    image->SetEnabled(i < clues.size());
    if (i < clues.size()) image->sprite = clues[i];
  }
  m_culprit = trueCulpritIndex;
  SizeLerpOpening::Start(*this, m_sizeLerps);
}

void LineUpMinigamePanel::OnClickCulprit(int32_t index) {
  if (*FXManager::IsFading) return;
  const auto at = static_cast<size_t>(index);
  // An index outside the row gives no button, which skips only the effect.
  Tarvel::UI::PushButton* button = at < m_suspects.size() ? m_suspects[at].get() : nullptr;
  if (m_choiceFX && button) {
    platform::Instantiate(m_choiceFX, button->transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  onCulpritFound->Invoke(index == m_culprit);
}
