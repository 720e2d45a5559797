#pragma once
// One dot of a collection tab's page row: its inner disc grows to full size on the page in
// view and shrinks away on the others, so the page in view reads by size, not by colour.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "ui/RectTransformSizeLerp.h"

namespace Tarvel {

class PagePoint : public platform::Behaviour {
 public:
  // The inner disc's sizes.
  static constexpr int kOff = 0;
  static constexpr int kOn = 1;

  // set by content
  platform::Ref<RectTransformSizeLerp> m_innerLerp;

  void SetFocus(bool on);
  // Whether the disc is on its way to (or at) its full size.
  bool hasFocus() const;
};

}  // namespace Tarvel
