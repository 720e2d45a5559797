#include "minigames/draw/DrawMinigamePanel.h"

#include <string>

#include "platform/core/Coroutine.h"

void DrawMinigamePanel::Init() {
  for (const auto& lerp : m_sizeLerps) {
    if (lerp) lerp->SetPos(0, true);
  }
  StartCoroutine(StaggeredOpening());
}

platform::Coroutine DrawMinigamePanel::StaggeredOpening() {
  for (const auto& lerp : m_sizeLerps) {
    if (lerp) lerp->SetPos(1, false);
    co_await platform::WaitForSeconds{kOpeningStagger};
  }
}

void DrawMinigamePanel::UpdateGauge(float completion) {
  if (m_fill) m_fill->SetFillAmount(completion);
  if (m_completion) m_completion->text = std::to_string(static_cast<int>(completion * 100.0f)) + "%";
}

void DrawMinigamePanel::OnEnable() {
  if (m_guide) m_guide->SetActive(true);
}

void DrawMinigamePanel::HideGuide() {
  if (m_guide) m_guide->SetActive(false);
}
