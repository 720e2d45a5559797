#include "platform/core/Resources.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

void ResourceStore::Put(std::type_index type, const std::string& path, std::shared_ptr<void> asset) {
  m_assets[type][path] = std::move(asset);
}

void ResourceStore::AddLoader(std::type_index type, AnyLoader loader) { m_loaders[type].push_back(std::move(loader)); }

std::shared_ptr<void> ResourceStore::Get(std::type_index type, const std::string& path, const char* typeName) {
  auto& byPath = m_assets[type];
  if (auto it = byPath.find(path); it != byPath.end()) return it->second;
  if (auto loaders = m_loaders.find(type); loaders != m_loaders.end()) {
    for (auto& loader : loaders->second) {
      if (auto asset = loader(path)) {
        byPath[path] = asset;  // loaded once, then shared
        return asset;
      }
    }
  }
  Log::Warning(std::string("Resources.Load: nothing of type ") + typeName + " at path '" + path + "'");
  return nullptr;
}

bool ResourceStore::Has(std::type_index type, const std::string& path) const {
  auto it = m_assets.find(type);
  return it != m_assets.end() && it->second.count(path) > 0;
}

std::vector<std::string> ResourceStore::PathsOf(std::type_index type) const {
  std::vector<std::string> out;
  if (auto it = m_assets.find(type); it != m_assets.end()) {
    for (auto& [path, asset] : it->second) out.push_back(path);
  }
  return out;
}

void ResourceStore::Clear() {
  m_assets.clear();
  m_loaders.clear();
}

ResourceStore& Resources::Store() { return Engine::Get().resources(); }

}  // namespace platform
