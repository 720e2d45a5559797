#include "services/DataCache.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <utility>

#include "platform/core/Time.h"
#include "platform/io/JsonFieldReader.h"
#include "platform/io/PlayerPrefs.h"
#include "services/MainThreadExecutor.h"

namespace Brannock::Services::DevTools::Cache {

using platform::Json;
using platform::Log;
using platform::PlayerPrefs;

namespace {

// Writers on other threads touch the memory map and the index at once, so both are kept
// under one lock; the preference store has a lock of its own.
std::mutex& CacheLock() {
  static std::mutex lock;
  return lock;
}

// time x unit, held at the int64 limits instead of wrapping round into a wrong lifetime.
int64_t Lifetime(int64_t time, TIME_UNIT unit) {
  int64_t lifetime = 0;
  if (__builtin_mul_overflow(time, static_cast<int64_t>(unit), &lifetime)) {
    return time < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  return lifetime;
}

}  // namespace

void DataCache::Initialize() {
  std::lock_guard lock(CacheLock());
  if (*IsInitiliazed) return;
  _keysToRemove = Json::array();
  const std::string text = PlayerPrefs::GetString(KEY_FOR_KEYS);
  if (!text.empty()) {
    std::string error;
    std::optional<Json> index = JsonFieldReader::Parse(text, error);
    if (index && index->is_array()) {
      _keysToRemove = std::move(*index);
    } else {
      Log::Error("DataCache - the key index \"" + std::string(KEY_FOR_KEYS) + "\" is not a JSON array; starting empty");
    }
  }
  IsInitiliazed = true;
}

std::string DataCache::GetCacheKey(const std::string& key, ENVIRONMENT environment) {
  if (environment == ENVIRONMENT::PRODUCTION) return key;
  return WorkspaceSettings::Name(environment) + "_" + key;
}

double DataCache::GetTimeStamp() {
  const platform::DateTime now = platform::DateTime::UtcNow();
  const int64_t ms = (now.Seconds() - JAN1_ST1970.Seconds()) * 1000 + now.Millisecond();
  return static_cast<double>(ms);
}

// ---------------------------------------------------------------------------------------------
// Writing

void DataCache::CacheJSONArray(const std::string& key, const Json& array, int64_t time, TIME_UNIT timeUnit,
                               bool keepOnLogout, ENVIRONMENT environment) {
  Initialize();
  if (!array.is_array() && !array.is_null()) {
    Log::Error("DataCache - " + key + " is cached as an array; this value is not one and is not stored");
    return;
  }
  CachedData entry(array, Lifetime(time, timeUnit), GetTimeStamp());
  std::string text = entry.ToJSON().dump();
  {
    std::lock_guard lock(CacheLock());
    _cacheData->insert_or_assign(GetCacheKey(key, environment), std::move(entry));
  }
  RunOnMainThread([key, text = std::move(text), keepOnLogout, environment] {
    // The entry and its place in the index reach the disk in one write of the store.
    PlayerPrefs::SetString(GetCacheKey(key, environment), text);
    if (!keepOnLogout) AddToIndex(key, environment);
    PlayerPrefs::Save();
  });
}

void DataCache::CacheJSONObject(const std::string& key, const Json& jsonObj, int64_t time, TIME_UNIT timeUnit,
                                bool keepOnLogout, ENVIRONMENT environment) {
  CacheJSONArray(key, Json::array({jsonObj}), time, timeUnit, keepOnLogout, environment);
}

void DataCache::CacheValue(const std::string& key, const Json& value, int64_t time, TIME_UNIT timeUnit,
                           bool keepOnLogout, ENVIRONMENT environment) {
  Json object = Json::object();
  object["value"] = value;
  CacheJSONObject(key, object, time, timeUnit, keepOnLogout, environment);
}

void DataCache::AddToIndex(const std::string& key, ENVIRONMENT environment) {
  {
    std::lock_guard lock(CacheLock());
    Json& index = *_keysToRemove;
    if (std::find(index.begin(), index.end(), Json(key)) != index.end()) return;
    index.push_back(key);
  }
  WriteIndex(environment);
}

void DataCache::WriteIndex(ENVIRONMENT environment) {
  std::string text;
  {
    std::lock_guard lock(CacheLock());
    text = _keysToRemove->dump();
  }
  PlayerPrefs::SetString(GetCacheKey(KEY_FOR_KEYS, environment), text);
}

// ---------------------------------------------------------------------------------------------
// Reading

std::optional<Json> DataCache::GetJSONArray(const std::string& key, CachedData* cachedData, bool /*forceReset*/,
                                            ENVIRONMENT environment) {
  std::optional<Found> found = FindEntry(key, environment);
  if (!found) return std::nullopt;
  if (cachedData) *cachedData = found->entry;
  if (!found->valid) return std::nullopt;
  return std::move(found->entry.Data);
}

std::optional<Json> DataCache::GetJSONObject(const std::string& key, CachedData* cachedData, bool forceReset,
                                             ENVIRONMENT environment) {
  std::optional<Json> array = GetJSONArray(key, cachedData, forceReset, environment);
  if (!array || array->empty() || !(*array)[0].is_object()) return std::nullopt;
  return std::move((*array)[0]);
}

Json DataCache::GetValue(const std::string& key, const Json& defaultValue, bool forceReset, ENVIRONMENT environment) {
  std::optional<Json> object = GetJSONObject(key, nullptr, forceReset, environment);
  if (!object) return defaultValue;
  auto value = object->find("value");
  return value == object->end() ? Json() : *value;
}

std::optional<DataCache::Found> DataCache::FindEntry(const std::string& key, ENVIRONMENT environment) {
  Initialize();
  bool empty = false;
  {
    std::lock_guard lock(CacheLock());
    auto it = _cacheData->find(GetCacheKey(key, environment));
    if (it != _cacheData->end()) {
      if (!it->second.Data.is_null()) return Found{it->second, it->second.IsValid(GetTimeStamp())};
      empty = true;
    }
  }
  if (empty) {
    RemoveOne(key, environment);
    return std::nullopt;
  }
  return LoadFromStore(key, environment);
}

std::optional<DataCache::Found> DataCache::LoadFromStore(const std::string& key, ENVIRONMENT environment) {
  if (!HasDataKey(key, environment)) return std::nullopt;
  const std::string text = GetData(key, environment);
  if (text.empty()) return std::nullopt;
  std::string error;
  std::optional<CachedData> entry = CachedData::FromText(text, error);
  if (!entry) {
    Log::Error("DataCache - the cached entry " + GetCacheKey(key, environment) + " cannot be read (" + error +
               "); it is removed");
    RemoveOne(key, environment);
    return std::nullopt;
  }
  const bool valid = entry->IsValid(GetTimeStamp());
  {
    std::lock_guard lock(CacheLock());
    _cacheData->insert_or_assign(GetCacheKey(key, environment), *entry);
  }
  return Found{std::move(*entry), valid};
}

// ---------------------------------------------------------------------------------------------
// Maintenance

void DataCache::RemoveOne(const std::string& key, ENVIRONMENT environment) {
  Initialize();
  if (!HasDataKey(key, environment)) return;
  {
    std::lock_guard lock(CacheLock());
    RemoveFromIndex(key);
    _cacheData->erase(GetCacheKey(key, environment));
  }
  RunOnMainThread([key, environment] {
    PlayerPrefs::DeleteKey(GetCacheKey(key, environment));
    WriteIndex(environment);
    PlayerPrefs::Save();
  });
}

// Takes out the last occurrence; an element that is not a key is reported and passed over.
bool DataCache::RemoveFromIndex(const std::string& key) {
  Json& index = *_keysToRemove;
  for (size_t i = index.size(); i-- > 0;) {
    if (!index[i].is_string()) {
      Log::Error("DataCache - entry " + std::to_string(i) + " of the key index is not a key: " + index[i].dump());
      continue;
    }
    if (index[i].get<std::string>() == key) {
      index.erase(i);
      return true;
    }
  }
  return false;
}

void DataCache::RemoveAll(ENVIRONMENT environment) {
  Initialize();
  Json index;
  {
    std::lock_guard lock(CacheLock());
    index = *_keysToRemove;
  }
  for (size_t i = index.size(); i-- > 0;) {
    try {
      if (!index[i].is_string()) {
        Log::Error("DataCache - entry " + std::to_string(i) + " of the key index is not a key: " + index[i].dump());
        continue;
      }
      RemoveOne(index[i].get<std::string>(), environment);
    } catch (const std::exception& e) {
      Log::Error(std::string("DataCache - removing an indexed key failed: ") + e.what());
    }
  }
}

void DataCache::ClearLists() {
  std::lock_guard lock(CacheLock());
  _cacheData->clear();
}

bool DataCache::HasDataKey(const std::string& key, ENVIRONMENT environment) {
  return PlayerPrefs::HasKey(GetCacheKey(key, environment));
}

std::string DataCache::GetData(const std::string& key, ENVIRONMENT environment) {
  return PlayerPrefs::GetString(GetCacheKey(key, environment));
}

void DataCache::StoreData(const std::string& key, const std::string& data, ENVIRONMENT environment) {
  PlayerPrefs::SetString(GetCacheKey(key, environment), data);
  PlayerPrefs::Save();
}

void DataCache::DeleteKey(const std::string& key, ENVIRONMENT environment) {
  PlayerPrefs::DeleteKey(GetCacheKey(key, environment));
  PlayerPrefs::Save();
}

// ---------------------------------------------------------------------------------------------
// Threads

void DataCache::RunOnMainThread(std::function<void()> action) {
  // Without a running game (a tool that reads the store) no frame would ever run queued work.
  if (::MainThreadExecutor::IsMainThread() || !platform::Application::isPlaying()) {
    action();
    return;
  }
  ::MainThreadExecutor::ExecuteInFrame(std::move(action));
}

}  // namespace Brannock::Services::DevTools::Cache
