#pragma once
// The currency bar over the panels: the player's coins and hard currency. Showing it
// slides it in and refreshes both numbers at once; a currency change refreshes them too.
// (The rolling numbers, pulses, particles and sound of a change come with the hub.)
#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "ui/AUITopCanvas.h"
#include "ui/RectTransformPositionsLerp.h"

namespace Tarvel {

class MoneyTopCanvas : public Tarvel::UI::AUITopCanvas {
 public:
  // set by content
  platform::Ref<platform::Text> m_coinText;
  platform::Ref<platform::Text> m_hardText;
  platform::Ref<RectTransformPositionsLerp> m_posLerp;  // 0 hidden, 1 shown

  using AUITopCanvas::Visible;
  void Visible(bool value) override;
  void InstantUpdateCoinDisplay();

  void Start() override;
  void OnDestroy() override;

 private:
  void OnCurrencyChange(uint64_t oldValue, uint64_t newValue);
};

}  // namespace Tarvel
