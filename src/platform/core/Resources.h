#pragma once
// Assets by path: sprites, textures, clips and prefabs registered by the content, or
// found by a loader for their type (files of the asset folder). A path that nothing
// answers gives empty and a log line.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace platform {

class ResourceStore {
 public:
  using AnyLoader = std::function<std::shared_ptr<void>(const std::string&)>;
  void Put(std::type_index type, const std::string& path, std::shared_ptr<void> asset);
  void AddLoader(std::type_index type, AnyLoader loader);
  std::shared_ptr<void> Get(std::type_index type, const std::string& path, const char* typeName);
  bool Has(std::type_index type, const std::string& path) const;
  std::vector<std::string> PathsOf(std::type_index type) const;
  void Clear();

 private:
  std::map<std::type_index, std::map<std::string, std::shared_ptr<void>>> m_assets;
  std::map<std::type_index, std::vector<AnyLoader>> m_loaders;
};

class Resources {
 public:
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(Store().Get(typeid(T), path, typeid(T).name()));
  }
  template <class T>
  static void Register(const std::string& path, std::shared_ptr<T> asset) {
    Store().Put(typeid(T), path, std::move(asset));
  }
  template <class T>
  static void AddLoader(std::function<std::shared_ptr<T>(const std::string&)> loader) {
    Store().AddLoader(typeid(T), [loader](const std::string& p) -> std::shared_ptr<void> { return loader(p); });
  }
  template <class T>
  static bool Exists(const std::string& path) {
    return Store().Has(typeid(T), path);
  }
  template <class T>
  static std::vector<std::string> RegisteredPaths() {
    return Store().PathsOf(typeid(T));
  }

 private:
  static ResourceStore& Store();
};

}  // namespace platform
