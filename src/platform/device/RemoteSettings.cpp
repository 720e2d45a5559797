#include "platform/device/RemoteSettings.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/JsonFieldReader.h"

namespace platform {

bool RemoteSettings::LoadFile(const std::string& path) {
  std::string error;
  auto text = AtomicFile::Read(path, &error);
  if (!text) {
    Log::Warning("RemoteSettings - cannot read " + path + ": " + error);
    return false;
  }
  return Load(*text);
}

bool RemoteSettings::Load(std::string_view jsonText) {
  std::string error;
  std::optional<Json> values = JsonFieldReader::Parse(jsonText, error);
  if (values && !values->is_object()) error = "not one JSON object";
  if (!values || !values->is_object()) {
    Log::Warning("RemoteSettings - the settings are " + error + "; keeping the values in force");
    return false;
  }
  Apply(*values);
  return true;
}

void RemoteSettings::Apply(const Json& values) {
  m_values = values.is_object() ? values : Json::object();
  onUpdated.Invoke();
}

const Json* RemoteSettings::Find(const std::string& key) const {
  auto it = m_values.find(key);
  return it == m_values.end() ? nullptr : &*it;
}

template <class T>
T RemoteSettings::Get(const std::string& key, const T& defaultValue) const {
  const Json* v = Find(key);
  T value{};
  return v && JsonFieldReader::Value(*v, value) ? value : defaultValue;
}

std::string RemoteSettings::GetString(const std::string& key, const std::string& defaultValue) const {
  return Get(key, defaultValue);
}

int RemoteSettings::GetInt(const std::string& key, int defaultValue) const { return Get(key, defaultValue); }
float RemoteSettings::GetFloat(const std::string& key, float defaultValue) const { return Get(key, defaultValue); }
bool RemoteSettings::GetBool(const std::string& key, bool defaultValue) const { return Get(key, defaultValue); }

bool RemoteSettings::HasKey(const std::string& key) const { return Find(key) != nullptr; }

std::vector<std::string> RemoteSettings::GetKeys() const {
  std::vector<std::string> keys;
  for (auto it = m_values.begin(); it != m_values.end(); ++it) keys.push_back(it.key());
  return keys;
}

}  // namespace platform
