#pragma once
// The two looks of the special offer card: skin 0 for a cold case, skin 1 for a famous
// criminal. Each skinned picture takes the colour of its skin, and each skin has its own
// header (so the two differ by their words too, not only by colour).
#include <array>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace Tarvel {

class OfferCardSkinChanger : public platform::Behaviour {
 public:
  // set by content
  platform::Ref<platform::Image> m_outlineBack;
  platform::Ref<platform::Image> m_backColorImg;
  platform::Ref<platform::Image> m_backGradient;
  platform::Ref<platform::Image> m_closeBtnBack;
  platform::Ref<platform::Image> m_btnBack;
  platform::Ref<platform::RawImage> m_backShine;
  std::array<platform::Ref<platform::GameObject>, 2> m_topContainers;
  std::array<platform::Ref<platform::Image>, 2> m_priceBacks;
  // One colour per skin (0 regular, 1 famous).
  std::vector<platform::Color> m_outlineBackColors;
  std::vector<platform::Color> m_backColors;
  std::vector<platform::Color> m_backGradientColors;
  std::vector<platform::Color> m_backShineColors;
  std::vector<platform::Color> m_closeBackColors;
  std::vector<platform::Color> m_priceBackColors;
  std::vector<platform::Color> m_btnBackColors;

  void ChangeSkin(bool isFamous) { LoadIndex(isFamous ? 1 : 0); }
  void LoadIndex(int index);
};

}  // namespace Tarvel
