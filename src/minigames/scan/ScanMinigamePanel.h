#pragma once
// The screen of the scan minigame: its title bar, which opens when the step starts. The
// player cannot back out of it.
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "ui/AUIPanel.h"
#include "ui/RectTransformSizeLerp.h"

class ScanMinigamePanel : public Tarvel::UI::AUIPanel {
 public:
  // set by content
  platform::Ref<RectTransformSizeLerp> m_titleSizeLerp;
  platform::Ref<platform::Text> m_title;

  // Shows the title in capitals and opens the bar.
  void Init(const std::string& title);
  bool OnBackAction() override { return false; }
};
