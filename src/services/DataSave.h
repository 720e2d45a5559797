#pragma once
// A typed key-value store for the player's own data: values live in memory as JSON text and
// are kept in the data cache under "user_data_" + key, so they come back after a restart.
//
//   DataSave::Set<int>("hintsUsed", 3);
//   int hints = DataSave::Get<int>("hintsUsed", 0);
//
// Values go to and from JSON through nlohmann's conversions (to_json / from_json).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/StaticState.h"
#include "platform/io/JsonFieldReader.h"
#include "services/KeyNotFoundException.h"
#include "services/ServiceExceptions.h"

namespace Brannock::Services::CustomUserData {

class DataSave {
 public:
  // The cache key of the list of keys written.
  static constexpr const char* CACHE_KEY = "data_save_key";

  template <class T>
  static T Set(const std::string& key, const T& data) {
    Instance().Store(key, platform::Json(data).dump());
    return data;
  }

  // The value, read back from the cache when it is not in memory yet. Throws
  // KeyNotFoundException when there is none, ArgumentException when it is not a T.
  template <class T>
  static T Get(const std::string& key) {
    return Convert<T>(key, Instance().TextOf(key));
  }

  // The value when one exists and reads as a T, else defaultValue.
  template <class T>
  static T Get(const std::string& key, const T& defaultValue) {
    if (!Exist(key)) return defaultValue;
    try {
      return Get<T>(key);
    } catch (const KeyNotFoundException&) {
      return defaultValue;
    } catch (const ArgumentException&) {
      return defaultValue;
    }
  }

  static bool Exist(const std::string& key);
  // In memory, neither empty nor the text "null".
  static bool ExistInRam(const std::string& key);
  static bool ExistInCache(const std::string& key);
  // Forgets the key in memory and in the cache.
  static void Clear(const std::string& key);
  // Empties the memory, then clears every key written during this run.
  static void ClearCache();
  // Memory text of the key = the cached text (none when missing or expired); answers it.
  static std::string RetrieveFromCache(const std::string& key);
  // "user_data_" + key.
  static std::string DataCacheKey(const std::string& key);

 private:
  DataSave() = default;
  static DataSave& Instance();

  void Store(const std::string& key, const std::string& text);
  std::string TextOf(const std::string& key);

  template <class T>
  static T Convert(const std::string& key, const std::string& text) {
    std::string error;
    std::optional<platform::Json> json = JsonFieldReader::Parse(text, error);
    try {
      if (json) return json->get<T>();
    } catch (const platform::Json::exception&) {
    }
    platform::Log::Error("DataSave - the value of " + key + " does not read as the type asked for: " + text);
    throw ArgumentException("the value of " + key + " does not read as the type asked for");
  }

  std::map<std::string, std::string> _cachedData;
  std::vector<std::string> _cachedKey;

  static inline platform::Static<std::shared_ptr<DataSave>> _instance;
};

}  // namespace Brannock::Services::CustomUserData
