#pragma once
// The expiring key-value store of JSON values that the service layer keeps its small records
// in (A/B groups, event counters, ad pacing, custom user data). Every entry lives twice: in a
// memory map for fast reads and, as JSON text, in the preference store so that it survives
// restarts. Entries of the workspaces are kept apart, and the keys of entries that go away on
// logout are listed under "key_for_keys" so that they can all be removed at once.
//
// Preference writes happen on the main thread only: a call from another thread changes the
// memory map at once and leaves the write to the next frame's main-thread executor.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/StaticState.h"
#include "services/CachedData.h"
#include "services/JSONExtensions.h"
#include "services/JSONNode.h"
#include "services/TIME_UNIT.h"
#include "services/WorkspaceSettings.h"

namespace Brannock::Services::DevTools::Cache {

class DataCache {
 public:
  using ENVIRONMENT = WorkspaceSettings::ENVIRONMENT;
  template <class T>
  using List = Brannock::Libs::JSON::JSONExtensions::List<T>;
  template <class T>
  using Dictionary = Brannock::Libs::JSON::JSONExtensions::Dictionary<T>;
  template <class T>
  using ListedDictionary = Brannock::Libs::JSON::JSONExtensions::ListedDictionary<T>;

  static constexpr const char* KEY_FOR_KEYS = "key_for_keys";
  static inline const platform::DateTime JAN1_ST1970{0, platform::DateTimeKind::Utc};

  // --- Writing. A time of -1 never expires; a logout-removable key enters the index.
  static void CacheJSONArray(const std::string& key, const platform::Json& array, int64_t time = -1,
                             TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                             ENVIRONMENT environment = ENVIRONMENT::PRODUCTION);
  // Kept as a one-element array.
  static void CacheJSONObject(const std::string& key, const platform::Json& jsonObj, int64_t time = -1,
                              TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                              ENVIRONMENT environment = ENVIRONMENT::PRODUCTION);
  // Kept as the object {"value": value}.
  static void CacheValue(const std::string& key, const platform::Json& value, int64_t time = -1,
                         TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                         ENVIRONMENT environment = ENVIRONMENT::PRODUCTION);

  // --- Reading. forceReset is accepted for the callers' sake and changes nothing.
  // The array (a copy), or nothing when missing or expired.
  static std::optional<platform::Json> GetJSONArray(const std::string& key, CachedData* cachedData = nullptr,
                                                    bool forceReset = false,
                                                    ENVIRONMENT environment = ENVIRONMENT::PRODUCTION);
  // The first element of the array when it is an object; nothing when missing, expired or empty.
  static std::optional<platform::Json> GetJSONObject(const std::string& key, CachedData* cachedData = nullptr,
                                                     bool forceReset = false,
                                                     ENVIRONMENT environment = ENVIRONMENT::PRODUCTION);
  // GetJSONObject(key)["value"], or defaultValue when there is no object.
  static platform::Json GetValue(const std::string& key, const platform::Json& defaultValue, bool forceReset = false,
                                 ENVIRONMENT environment = ENVIRONMENT::PRODUCTION);

  // --- Records (JSONBasedClass), stored in their own JSON form.
  template <class T>
  static void CacheOne(const std::string& key, const T& record, int64_t time = -1,
                       TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                       ENVIRONMENT environment = ENVIRONMENT::PRODUCTION) {
    CacheJSONObject(key, record.ToJSON(), time, timeUnit, keepOnLogout, environment);
  }
  // An empty list removes the key instead.
  template <class T>
  static void CacheList(const std::string& key, const List<T>& list, int64_t time = -1,
                        TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                        ENVIRONMENT environment = ENVIRONMENT::PRODUCTION) {
    platform::Json array = ListToJSON(list);
    if (array.empty()) {
      RemoveOne(key, environment);
      return;
    }
    CacheJSONArray(key, array, time, timeUnit, keepOnLogout, environment);
  }
  template <class T>
  static void CacheDictionary(const std::string& key, const Dictionary<T>& dictionary, int64_t time = -1,
                              TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                              ENVIRONMENT environment = ENVIRONMENT::PRODUCTION) {
    platform::Json object = platform::Json::object();
    for (const auto& [id, record] : dictionary) object[id] = record ? record->ToJSON() : platform::Json();
    CacheJSONObject(key, object, time, timeUnit, keepOnLogout, environment);
  }
  template <class T>
  static void CacheListedDictionary(const std::string& key, const ListedDictionary<T>& dictionary, int64_t time = -1,
                                    TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                                    ENVIRONMENT environment = ENVIRONMENT::PRODUCTION) {
    platform::Json object = platform::Json::object();
    for (const auto& [id, list] : dictionary) object[id] = ListToJSON(list);
    CacheJSONObject(key, object, time, timeUnit, keepOnLogout, environment);
  }

  template <class T>
  static std::shared_ptr<T> GetOne(const std::string& key, bool forceReset = false,
                                   ENVIRONMENT environment = ENVIRONMENT::PRODUCTION) {
    std::optional<platform::Json> object = GetJSONObject(key, nullptr, forceReset, environment);
    if (!object) return nullptr;
    return ConvertSafely(key, [&] { return Brannock::Libs::JSON::JSONExtensions::ConvertInto<T>(*object, key); });
  }
  template <class T>
  static std::optional<List<T>> GetList(const std::string& key, bool forceReset = false,
                                        ENVIRONMENT environment = ENVIRONMENT::PRODUCTION) {
    std::optional<platform::Json> array = GetJSONArray(key, nullptr, forceReset, environment);
    if (!array) return std::nullopt;
    Brannock::Libs::JSON::JSONNode node(*array);
    return ConvertSafely(key, [&] { return Brannock::Libs::JSON::JSONExtensions::ConvertIntoList<T>(node); });
  }
  template <class T>
  static std::optional<Dictionary<T>> GetDictionary(const std::string& key, bool forceReset = false,
                                                    ENVIRONMENT environment = ENVIRONMENT::PRODUCTION) {
    std::optional<platform::Json> object = GetJSONObject(key, nullptr, forceReset, environment);
    if (!object) return std::nullopt;
    Brannock::Libs::JSON::JSONNode node(*object);
    return ConvertSafely(key, [&] { return Brannock::Libs::JSON::JSONExtensions::ConvertIntoDictionary<T>(node); });
  }
  template <class T>
  static std::optional<ListedDictionary<T>> GetListedDictionary(const std::string& key, bool forceReset = false,
                                                                ENVIRONMENT environment = ENVIRONMENT::PRODUCTION) {
    std::optional<platform::Json> object = GetJSONObject(key, nullptr, forceReset, environment);
    if (!object) return std::nullopt;
    Brannock::Libs::JSON::JSONNode node(*object);
    return ConvertSafely(key,
                         [&] { return Brannock::Libs::JSON::JSONExtensions::ConvertIntoListedDictionary<T>(node); });
  }

  // --- Maintenance.
  // Only when the preference store has the key: out of the index, the memory map and the store.
  static void RemoveOne(const std::string& key, ENVIRONMENT environment = ENVIRONMENT::PRODUCTION);
  // Every key of the logout index, from the last to the first.
  static void RemoveAll(ENVIRONMENT environment = ENVIRONMENT::PRODUCTION);
  // Empties the memory map only.
  static void ClearLists();
  // Whether the preference store has the key.
  static bool HasDataKey(const std::string& key, ENVIRONMENT environment = ENVIRONMENT::PRODUCTION);
  // Raw preference text; writes and deletions save the store at once.
  static std::string GetData(const std::string& key, ENVIRONMENT environment = ENVIRONMENT::PRODUCTION);
  static void StoreData(const std::string& key, const std::string& data,
                        ENVIRONMENT environment = ENVIRONMENT::PRODUCTION);
  static void DeleteKey(const std::string& key, ENVIRONMENT environment = ENVIRONMENT::PRODUCTION);
  // Milliseconds since 1970-01-01 00:00 UTC, truncated.
  static double GetTimeStamp();
  static void Initialize();
  // The key itself on PRODUCTION, else the workspace's name, "_" and the key.
  static std::string GetCacheKey(const std::string& key, ENVIRONMENT environment = ENVIRONMENT::PRODUCTION);

  // Class-wide state.
  static inline platform::Static<std::map<std::string, CachedData>> _cacheData;
  static inline platform::Static<platform::Json> _keysToRemove{platform::Json::array()};
  static inline platform::Static<bool> IsInitiliazed{false};

 private:
  struct Found {
    CachedData entry;
    bool valid = false;
  };
  // The entry of (key, environment), read from the store into the memory map when needed.
  static std::optional<Found> FindEntry(const std::string& key, ENVIRONMENT environment);
  static std::optional<Found> LoadFromStore(const std::string& key, ENVIRONMENT environment);
  // At once on the main thread, else in the next frame through the main-thread executor.
  static void RunOnMainThread(std::function<void()> action);
  // Both change the store in memory; the caller saves it once its whole change is made.
  static void AddToIndex(const std::string& key, ENVIRONMENT environment);
  static void WriteIndex(ENVIRONMENT environment);
  static bool RemoveFromIndex(const std::string& key);

  template <class T>
  static platform::Json ListToJSON(const List<T>& list) {
    platform::Json array = platform::Json::array();
    for (const auto& record : list) {
      if (record) array.push_back(record->ToJSON());
    }
    return array;
  }
  // A record that cannot read the stored JSON gives nothing and a log line.
  template <class F>
  static auto ConvertSafely(const std::string& key, F&& convert) -> decltype(convert()) {
    try {
      return convert();
    } catch (const std::exception& e) {
      platform::Log::Error("DataCache - the entry " + key + " does not hold the record asked for: " + e.what());
      return {};
    }
  }
};

}  // namespace Brannock::Services::DevTools::Cache
