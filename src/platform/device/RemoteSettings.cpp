#include "platform/device/RemoteSettings.h"

#include <limits>

#include "platform/io/AtomicFile.h"
#include "platform/core/Log.h"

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
  Json values = Json::parse(jsonText, nullptr, false);
  if (!values.is_object()) {
    Log::Warning("RemoteSettings - the settings are not one JSON object; keeping the values in force");
    return false;
  }
  Apply(values);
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

std::string RemoteSettings::GetString(const std::string& key, const std::string& defaultValue) const {
  const Json* v = Find(key);
  return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

int RemoteSettings::GetInt(const std::string& key, int defaultValue) const {
  const Json* v = Find(key);
  if (!v || !v->is_number_integer()) return defaultValue;
  // A value past the int range is not an int setting.
  if (v->is_number_unsigned()) {
    auto u = v->get<uint64_t>();
    return u <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : defaultValue;
  }
  auto i = v->get<int64_t>();
  return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max() ? static_cast<int>(i)
                                                                                       : defaultValue;
}

float RemoteSettings::GetFloat(const std::string& key, float defaultValue) const {
  const Json* v = Find(key);
  return v && v->is_number() ? v->get<float>() : defaultValue;
}

bool RemoteSettings::GetBool(const std::string& key, bool defaultValue) const {
  const Json* v = Find(key);
  return v && v->is_boolean() ? v->get<bool>() : defaultValue;
}

bool RemoteSettings::HasKey(const std::string& key) const { return Find(key) != nullptr; }

std::vector<std::string> RemoteSettings::GetKeys() const {
  std::vector<std::string> keys;
  for (auto it = m_values.begin(); it != m_values.end(); ++it) keys.push_back(it.key());
  return keys;
}

}  // namespace platform
