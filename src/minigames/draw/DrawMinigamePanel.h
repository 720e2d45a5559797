#pragma once
// The screen of the draw-body minigame: bars that open one after the other when the step
// starts, a gauge with the drawn percentage, and a guide overlay shown whenever the screen
// is. The player cannot back out of it.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/AUIPanel.h"
#include "ui/RectTransformSizeLerp.h"

class DrawMinigamePanel : public Tarvel::UI::AUIPanel {
 public:
  // set by content
  std::vector<platform::Ref<RectTransformSizeLerp>> m_sizeLerps;
  platform::Ref<platform::Image> m_fill;       // the gauge, filled 0..1
  platform::Ref<platform::Text> m_completion;  // the percentage
  platform::Ref<platform::GameObject> m_guide;

  // Closes every bar at once, then opens them one by one in order.
  void Init();
  // The fill follows `completion`; the text shows its whole percent ("99%" until it is all).
  void UpdateGauge(float completion);
  void HideGuide();
  bool OnBackAction() override { return false; }
  void OnEnable() override;
};
