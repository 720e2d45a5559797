#pragma once
// The symbol of one liquid, drawn in the middle of its layer in the tube, so that the
// layers are told apart by more than their colour. It follows the layer as it rises (the
// layer's "_LiquidHeight" is its top, the layer below's is its bottom), shows only while
// the layer is thick enough to hold it, and fades with the liquids.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/MaterialRenderer.h"
#include "platform/render/MetaballsRenderer.h"
#include "platform/render/SpriteRenderer.h"

class LiquidLayerSymbol : public platform::Behaviour {
 public:
  // set by content
  platform::Ref<platform::MaterialRenderer> m_layer;
  platform::Ref<platform::MaterialRenderer> m_layerBelow;  // none for the bottom layer
  platform::Ref<platform::Transform> m_bottomEdge;
  platform::Ref<platform::Transform> m_topEdge;
  platform::Ref<platform::SpriteRenderer> m_sign;
  platform::Ref<platform::MetaballsRenderer> m_metaballs;
  float m_minThickness = 0.3f;  // world units of layer needed to show the symbol

  void LateUpdate() override;
};
