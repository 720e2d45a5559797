/*
 * Passes progress and visibility on to the screen's widgets, skipping the gauge, text or guide
 * when content left it unset.
 */
#include "minigames/draw/DrawMinigamePanel.h"

#include <string>

#include "ui/SizeLerpOpening.h"

void DrawMinigamePanel::Init() { SizeLerpOpening::Start(*this, m_sizeLerps); }

void DrawMinigamePanel::UpdateGauge(float completion) {
  if (m_fill) m_fill->SetFillAmount(completion);
  // The cast drops the fraction: 0.996 shows as "99%".
  if (m_completion) m_completion->text = std::to_string(static_cast<int>(completion * 100.0f)) + "%";
}

void DrawMinigamePanel::OnEnable() {
  if (m_guide) m_guide->SetActive(true);
}

void DrawMinigamePanel::HideGuide() {
  if (m_guide) m_guide->SetActive(false);
}
