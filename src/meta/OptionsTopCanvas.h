#pragma once
// The second bar over the panels (sound and settings), shown with the currency bar; it
// slides in and out.
#include "platform/core/Ref.h"
#include "ui/AUITopCanvas.h"
#include "ui/RectTransformPositionsLerp.h"

namespace Tarvel {

class OptionsTopCanvas : public Tarvel::UI::AUITopCanvas {
 public:
  // set by content
  platform::Ref<RectTransformPositionsLerp> m_posLerp;  // 0 hidden, 1 shown

  using AUITopCanvas::Visible;
  void Visible(bool value) override {
    m_visible = value;
    if (RectTransformPositionsLerp* lerp = m_posLerp.get()) lerp->SetPos(value ? 1 : 0, false);
  }
};

}  // namespace Tarvel
