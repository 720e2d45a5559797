#include "platform/io/PlayerPrefs.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/JsonFieldReader.h"

// The file is one JSON object with a member per value type, so that every value comes back
// with the type it was stored with:
//   {"int": {"sessions": 3}, "float": {"musicVolume": 0.5}, "string": {"lang": "zh"}}
namespace platform {
namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsState {
  std::mutex mutex;
  std::string path;  // empty: kept in memory only
  std::map<std::string, Value> values;
  bool dirty = false;
  bool readOnly = false;  // opened to be looked at: never written, nothing in the folder moves
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

constexpr const char* kIntSection = "int";
constexpr const char* kFloatSection = "float";
constexpr const char* kStringSection = "string";

template <typename T>
T Get(const std::string& key, const T& defaultValue) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  auto it = s.values.find(key);
  if (it == s.values.end()) return defaultValue;
  // A key stored with another type answers the default, as if it were absent.
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

// Only a value that changes marks the store changed, so saving an untouched store
// leaves its file alone.
void Set(const std::string& key, Value value) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  auto [it, added] = s.values.try_emplace(key, value);
  if (!added && it->second == value) return;
  it->second = std::move(value);
  s.dirty = true;
}

template <class T>
std::optional<Value> ValueFrom(const Json& j) {
  T value{};
  if (!JsonFieldReader::Value(j, value)) return std::nullopt;
  return Value(std::move(value));
}

// Takes every well-typed value of the document; answers the keys of the values it skipped.
std::vector<std::string> TakeValues(const Json& document, std::map<std::string, Value>& values) {
  using Reader = std::optional<Value> (*)(const Json&);
  const std::pair<const char*, Reader> sections[] = {
      {kIntSection, ValueFrom<int>}, {kFloatSection, ValueFrom<float>}, {kStringSection, ValueFrom<std::string>}};
  std::vector<std::string> skipped;
  for (const auto& [name, member] : document.items()) {
    Reader read = nullptr;
    for (const auto& [sectionName, reader] : sections) {
      if (name == sectionName) read = reader;
    }
    if (!read || !member.is_object()) {
      skipped.push_back(name);
      continue;
    }
    for (const auto& [key, json] : member.items()) {
      if (std::optional<Value> value = read(json))
        values[key] = std::move(*value);
      else
        skipped.push_back(key);
    }
  }
  return skipped;
}

// A file that exists but gives no store is renamed aside, under a name of its own, so the
// next Save does not bury it. A read-only store leaves it where it is.
std::string KeepAside(const std::string& path, bool readOnly) {
  if (readOnly) return "; left as it is";
  std::string error;
  const auto stamp = static_cast<uint32_t>(DateTime::UtcNow().Seconds());
  const std::string aside = AtomicFile::MoveAside(path, "corrupt", stamp, &error);
  if (aside.empty()) return "; it could not be kept aside (" + error + ") and will be replaced on save";
  return "; kept aside as " + aside;
}

// Reads the store of the file into `values`; answers the one line that says how it went,
// or an empty line when everything was read.
LogLine Load(const std::string& path, bool readOnly, std::map<std::string, Value>& values) {
  std::error_code existsError;
  if (!std::filesystem::exists(path, existsError) && !existsError) {
    return {LogLevel::Info, "PlayerPrefs: no preference file at " + path + " yet, starting empty"};
  }
  std::string readError;
  const std::optional<std::string> text = AtomicFile::Read(path, &readError);
  if (!text) {
    return {LogLevel::Error,
            "PlayerPrefs: cannot read " + path + " (" + readError + "), starting empty" + KeepAside(path, readOnly)};
  }
  std::string parseError;
  const std::optional<Json> document = JsonFieldReader::Parse(*text, parseError);
  if (!document || !document->is_object()) {
    const std::string what = !document ? " is " + parseError : std::string(" does not hold a preference table");
    return {LogLevel::Error, "PlayerPrefs: " + path + what + ", starting empty" + KeepAside(path, readOnly)};
  }
  const std::vector<std::string> skipped = TakeValues(*document, values);
  if (skipped.empty()) return {LogLevel::Info, ""};
  std::string names;
  for (const std::string& key : skipped) names += (names.empty() ? "" : ", ") + key;
  return {LogLevel::Warning, "PlayerPrefs: skipped " + std::to_string(skipped.size()) +
                                 " entries of the wrong type in " + path + ": " + names};
}

Json ToJson(const std::map<std::string, Value>& values) {
  Json document = {{kIntSection, Json::object()}, {kFloatSection, Json::object()}, {kStringSection, Json::object()}};
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value))
      document[kIntSection][key] = *i;
    else if (const float* f = std::get_if<float>(&value))
      document[kFloatSection][key] = static_cast<double>(*f);
    else
      document[kStringSection][key] = std::get<std::string>(value);
  }
  return document;
}

bool SaveLocked(PrefsState& s) {
  if (!s.dirty) return true;     // the file already holds every value
  if (s.readOnly) return false;  // changes of a store opened to be looked at stay in memory
  if (!s.path.empty() && !AtomicFile::Write(s.path, ToJson(s.values).dump(1, '\t'))) return false;
  s.dirty = false;
  return true;
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Get<std::string>(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
  std::lock_guard lock(State().mutex);
  return State().values.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  std::lock_guard lock(State().mutex);
  if (State().values.erase(key) > 0) State().dirty = true;
}

void PlayerPrefs::DeleteAll() {
  std::lock_guard lock(State().mutex);
  if (State().values.empty()) return;
  State().values.clear();
  State().dirty = true;
}

bool PlayerPrefs::Save() {
  std::lock_guard lock(State().mutex);
  return SaveLocked(State());
}

void PlayerPrefs::Open(const std::string& path) { OpenFile(path, false); }

void PlayerPrefs::OpenReadOnly(const std::string& path) { OpenFile(path, true); }

void PlayerPrefs::OpenFile(const std::string& path, bool readOnly) {
  Close();
  LogLine line{LogLevel::Info, ""};
  {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    s.path = path;
    s.readOnly = readOnly;
    if (!path.empty()) {
      // Only the program that owns the folder is writing the file now: what an earlier run
      // left half-written is of no use.
      if (!readOnly) AtomicFile::RemoveLeftovers(path);
      line = Load(path, readOnly, s.values);
    }
  }
  if (!line.text.empty()) Log::Write(line.level, line.text);
}

void PlayerPrefs::Close() {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.dirty) SaveLocked(s);
  s.path.clear();
  s.values.clear();
  s.dirty = false;
  s.readOnly = false;
}

}  // namespace platform
