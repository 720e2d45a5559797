#include "meta/OfferCardSkinChanger.h"

namespace Tarvel {

namespace {

template <class G>
void Paint(const platform::Ref<G>& graphic, const std::vector<platform::Color>& colours, int index) {
  if (G* target = graphic.get(); target && index >= 0 && static_cast<size_t>(index) < colours.size()) {
    target->color = colours[static_cast<size_t>(index)];
  }
}

}  // namespace

void OfferCardSkinChanger::LoadIndex(int index) {
  Paint(m_outlineBack, m_outlineBackColors, index);
  Paint(m_backColorImg, m_backColors, index);
  Paint(m_backGradient, m_backGradientColors, index);
  Paint(m_backShine, m_backShineColors, index);
  Paint(m_closeBtnBack, m_closeBackColors, index);
  for (const auto& back : m_priceBacks) Paint(back, m_priceBackColors, index);
  Paint(m_btnBack, m_btnBackColors, index);
  for (size_t k = 0; k < m_topContainers.size(); ++k) {
    if (platform::GameObject* container = m_topContainers[k].get()) container->SetActive(static_cast<int>(k) == index);
  }
}

}  // namespace Tarvel
