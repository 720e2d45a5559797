#pragma once
// Which of the 32 object layers a physics query looks at: bit n stands for layer n.
// The names of the layers form one table for the whole game; the built-in ones are set
// from the start and content names the rest.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace platform {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  // Every layer but "Ignore Raycast" (layer 2): what a query looks at when told nothing.
  static constexpr int32_t kDefaultRaycastLayers = ~(int32_t{1} << 2);
  static constexpr int32_t kAllLayers = ~int32_t{0};

  constexpr LayerMask() = default;
  constexpr LayerMask(int32_t bits) : value(bits) {}
  constexpr operator int32_t() const { return value; }

  // Whether `layer` is in this mask; layers outside 0..31 never are.
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && ((static_cast<uint32_t>(value) >> layer) & 1u) != 0;
  }

  // The mask of the named layers; unknown names add nothing.
  static int32_t GetMask(std::initializer_list<std::string> layerNames);
  template <class... Names>
  static int32_t GetMask(const Names&... layerNames) {
    return GetMask({std::string(layerNames)...});
  }
  // The layer with this name, or -1.
  static int NameToLayer(const std::string& layerName);
  // The name of a layer, empty when it has none.
  static std::string LayerToName(int layer);
  // Names a layer (content does this for its own layers); an empty name clears it.
  static void SetLayerName(int layer, const std::string& layerName);

  int32_t value = 0;
};

}  // namespace platform
