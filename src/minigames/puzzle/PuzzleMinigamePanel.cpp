#include "minigames/puzzle/PuzzleMinigamePanel.h"

void PuzzleMinigamePanel::Init() {
  RectTransformSizeLerp* bar = m_titleSizeLerp.get();
  if (!bar) return;
  bar->SetPos(0, true);
  bar->SetPos(1, false);
}
