#pragma once
// The rotate minigame's screen: the title bar with the objective, which opens when the step
// starts. The player cannot back out of it.
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "ui/AUIPanel.h"
#include "ui/RectTransformSizeLerp.h"

class RotateMinigamePanel : public Tarvel::UI::AUIPanel {
 public:
  // set by content
  platform::Ref<RectTransformSizeLerp> m_titleSizeLerp;
  platform::Ref<platform::Text> m_objectiveText;

  // Shows the objective in capitals and opens the title bar from closed.
  void Init(const std::string& objective);
  bool OnBackAction() override { return false; }
};
