#pragma once
// The puzzle's screen: only its title bar, which opens when the step starts. The player
// cannot back out of it.
#include "platform/core/Ref.h"
#include "ui/AUIPanel.h"
#include "ui/RectTransformSizeLerp.h"

class PuzzleMinigamePanel : public Tarvel::UI::AUIPanel {
 public:
  // set by content
  platform::Ref<RectTransformSizeLerp> m_titleSizeLerp;

  // Opens the title bar from closed.
  void Init();
  bool OnBackAction() override { return false; }
};
