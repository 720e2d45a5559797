#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"

#include "platform/core/Utf8.h"

void RevealBrushMinigamePanel::Init(const std::string& title) {
  RectTransformSizeLerp* bar = m_titleSizeLerp.get();
  if (!bar) return;
  m_titleText = bar->GetComponentInChildren<platform::Text>(true);
  if (!title.empty() && m_titleText) m_titleText->text = platform::Utf8::ToUpper(title);
  bar->SetPos(0, true);
  bar->SetPos(1, false);
}
