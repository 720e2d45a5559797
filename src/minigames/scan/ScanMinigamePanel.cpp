#include "minigames/scan/ScanMinigamePanel.h"

#include "platform/core/Utf8.h"

void ScanMinigamePanel::Init(const std::string& title) {
  if (platform::Text* text = m_title.get()) text->text = platform::Utf8::ToUpper(title);
  if (RectTransformSizeLerp* bar = m_titleSizeLerp.get()) {
    bar->SetPos(0, true);
    bar->SetPos(1, false);
  }
}
