#include "minigames/rotate/RotateMinigamePanel.h"

#include "platform/core/Utf8.h"

void RotateMinigamePanel::Init(const std::string& objective) {
  if (platform::Text* text = m_objectiveText.get()) text->text = platform::Utf8::ToUpper(objective);
  RectTransformSizeLerp* bar = m_titleSizeLerp.get();
  if (!bar) return;
  bar->SetPos(0, true);
  bar->SetPos(1, false);
}
