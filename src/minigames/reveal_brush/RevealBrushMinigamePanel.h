#pragma once
// The screen of the reveal brush minigame: only its title bar, which opens when the step
// starts. The player cannot back out of it.
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "ui/AUIPanel.h"
#include "ui/RectTransformSizeLerp.h"

class RevealBrushMinigamePanel : public Tarvel::UI::AUIPanel {
 public:
  // set by content
  platform::Ref<RectTransformSizeLerp> m_titleSizeLerp;  // the title bar

  // Shows the title in capitals (an empty one leaves the text as it is) and opens the bar.
  void Init(const std::string& title);
  bool OnBackAction() override { return false; }

  platform::Text* titleText() const { return m_titleText.get(); }

 private:
  platform::Ref<platform::Text> m_titleText;
};
