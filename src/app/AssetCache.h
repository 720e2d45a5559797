#pragma once
// Assets loaded by resource path and kept by index for the rest of the run: the mugshot
// pictures and the level assets. Nothing is ever evicted; a missing asset is not cached, so
// the next request tries again.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

template <class T>
class AssetCache {
 public:
  // The asset cached under `index`, else the one at `path`, cached under `index`. A missing
  // asset answers none and logs the path followed by "is null".
  std::shared_ptr<T> Get(int32_t index, const std::string& path) {
    if (auto it = m_items.find(index); it != m_items.end()) return it->second;
    std::shared_ptr<T> asset = platform::Resources::Load<T>(path);
    if (!asset) {
      platform::Log::Error(path + "is null");
      return nullptr;
    }
    m_items[index] = asset;
    return asset;
  }

  bool Contains(int32_t index) const { return m_items.count(index) > 0; }
  size_t Count() const { return m_items.size(); }

 private:
  std::map<int32_t, std::shared_ptr<T>> m_items;
};
