#include "services/DataSave.h"

#include <algorithm>

#include "services/DataCache.h"

namespace Brannock::Services::CustomUserData {

using Brannock::Services::DevTools::Cache::DataCache;
using Brannock::Services::DevTools::Cache::TIME_UNIT;
using platform::Json;

DataSave& DataSave::Instance() {
  if (!*_instance) _instance = std::shared_ptr<DataSave>(new DataSave());
  return **_instance;
}

std::string DataSave::DataCacheKey(const std::string& key) { return "user_data_" + key; }

bool DataSave::ExistInRam(const std::string& key) {
  const auto& memory = Instance()._cachedData;
  auto it = memory.find(key);
  return it != memory.end() && !it->second.empty() && it->second != "null";
}

bool DataSave::ExistInCache(const std::string& key) { return DataCache::HasDataKey(DataCacheKey(key)); }

bool DataSave::Exist(const std::string& key) { return ExistInRam(key) || ExistInCache(key); }

std::string DataSave::RetrieveFromCache(const std::string& key) {
  auto& memory = Instance()._cachedData;
  const Json value = DataCache::GetValue(DataCacheKey(key), Json());
  if (!value.is_string()) {
    if (!value.is_null()) platform::Log::Error("DataSave - the cached value of " + key + " is not a JSON text");
    memory.erase(key);
    return "";
  }
  memory[key] = value.get<std::string>();
  return memory[key];
}

std::string DataSave::TextOf(const std::string& key) {
  if (!_cachedData.count(key) && ExistInCache(key)) RetrieveFromCache(key);
  auto it = _cachedData.find(key);
  if (it == _cachedData.end()) throw KeyNotFoundException(key);
  return it->second;
}

void DataSave::Store(const std::string& key, const std::string& text) {
  _cachedData[key] = text;
  DataCache::CacheValue(DataCacheKey(key), text);
  if (std::find(_cachedKey.begin(), _cachedKey.end(), key) != _cachedKey.end()) return;
  _cachedKey.push_back(key);
  DataCache::CacheJSONArray(CACHE_KEY, Json(_cachedKey), -1, TIME_UNIT::Milliseconds, true);
}

void DataSave::Clear(const std::string& key) {
  Instance()._cachedData.erase(key);
  DataCache::RemoveOne(DataCacheKey(key));
}

void DataSave::ClearCache() {
  DataSave& self = Instance();
  self._cachedData.clear();
  const std::vector<std::string> keys = self._cachedKey;
  for (const std::string& key : keys) Clear(key);
}

}  // namespace Brannock::Services::CustomUserData
