#include "platform/core/LayerMask.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/core/StaticState.h"

namespace platform {
namespace {

using LayerNames = std::array<std::string, LayerMask::kLayerCount>;

LayerNames BuiltInNames() {
  LayerNames names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

LayerNames& Names() {
  static Static<LayerNames> names{BuiltInNames()};
  return names.get();
}

}  // namespace

int32_t LayerMask::GetMask(std::initializer_list<std::string> layerNames) {
  uint32_t bits = 0;
  for (const std::string& name : layerNames) {
    int layer = NameToLayer(name);
    if (layer >= 0) bits |= 1u << layer;
  }
  return static_cast<int32_t>(bits);
}

int LayerMask::NameToLayer(const std::string& layerName) {
  if (layerName.empty()) return -1;
  const LayerNames& names = Names();
  for (int i = 0; i < kLayerCount; ++i) {
    if (names[i] == layerName) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[layer];
}

void LayerMask::SetLayerName(int layer, const std::string& layerName) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error("Layer index " + std::to_string(layer) + " is out of range 0..31");
    return;
  }
  Names()[layer] = layerName;
}

}  // namespace platform
