#include "meta/PagePoint.h"

namespace Tarvel {

void PagePoint::SetFocus(bool on) {
  if (RectTransformSizeLerp* inner = m_innerLerp.get()) inner->SetPos(on ? kOn : kOff, false);
}

bool PagePoint::hasFocus() const {
  const RectTransformSizeLerp* inner = m_innerLerp.get();
  return inner && inner->currentIndex() == kOn;
}

}  // namespace Tarvel
