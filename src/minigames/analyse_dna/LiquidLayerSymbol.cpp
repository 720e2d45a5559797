/*
 * Reads two layer heights from their materials each frame and derives the symbol's position,
 * visibility and alpha from them.
 */
#include "minigames/analyse_dna/LiquidLayerSymbol.h"

#include <glm/vec3.hpp>

#include "platform/render/Material.h"

namespace {

// A missing layer counts as height 0, so the bottom layer starts at the tube's bottom edge.
float HeightOf(platform::MaterialRenderer* layer) { return layer ? layer->material().GetFloat("_LiquidHeight") : 0.0f; }

}  // namespace

void LiquidLayerSymbol::LateUpdate() {
  platform::SpriteRenderer* sign = m_sign.get();
  if (!sign || !m_layer || !m_bottomEdge || !m_topEdge) return;
  const float top = HeightOf(m_layer.get());
  const float bottom = HeightOf(m_layerBelow.get());
  // In the tube's own frame, so the symbol stays in its layer while the tube tilts.
  const glm::vec3 low = m_bottomEdge->localPosition();
  const glm::vec3 high = m_topEdge->localPosition();
  // With edges at -1 and 1 and a layer from 0.3 to 0.6, this gives -1 + 2 * 0.9 * 0.5 = -0.1.
  const float middle = low.y + (high.y - low.y) * (bottom + top) * 0.5f;
  const glm::vec3 at = transform().localPosition();
  transform().SetLocalPosition({at.x, middle, at.z});
  const bool thick = (top - bottom) * (high.y - low.y) >= m_minThickness;
  sign->SetEnabled(thick);
  sign->color = sign->color.WithAlpha(m_metaballs ? m_metaballs->alpha() : 1.0f);
}
