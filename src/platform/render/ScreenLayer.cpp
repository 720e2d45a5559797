#include "platform/render/ScreenLayer.h"

#include <algorithm>

namespace platform {

ScreenLayer::~ScreenLayer() { UnlistLayer(); }

std::vector<ScreenLayer*> ScreenLayer::Active() {
  std::vector<ScreenLayer*> layers;
  for (ScreenLayer* layer : s_listed.get()) {
    if (layer->drawsOnItsOwn()) layers.push_back(layer);
  }
  std::stable_sort(layers.begin(), layers.end(),
                   [](ScreenLayer* a, ScreenLayer* b) { return a->layerSortingOrder() < b->layerSortingOrder(); });
  return layers;
}

void ScreenLayer::ListLayer() {
  auto& listed = s_listed.get();
  if (!m_listed) listed.push_back(this);
  m_listed = true;
}

void ScreenLayer::UnlistLayer() {
  auto& listed = s_listed.get();
  if (m_listed) listed.erase(std::remove(listed.begin(), listed.end(), this), listed.end());
  m_listed = false;
}

}  // namespace platform
