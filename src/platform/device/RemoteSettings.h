#pragma once
// Remote settings: values by key that override the content's configuration. A desktop reads
// them from a JSON file (one object of key -> value); tests hand them over directly. Each new
// set of values replaces the old one whole and raises onUpdated.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Json.h"

namespace platform {

class RemoteSettings {
 public:
  Event<> onUpdated;

  // False and a log line when the file is missing or is not one JSON object; the values in
  // force stay then and no update is raised.
  bool LoadFile(const std::string& path);
  bool Load(std::string_view jsonText);
  // Takes these values (a JSON object) and raises onUpdated.
  void Apply(const Json& values);

  // A key that is missing or holds another type answers the default.
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  bool GetBool(const std::string& key, bool defaultValue = false) const;
  bool HasKey(const std::string& key) const;
  std::vector<std::string> GetKeys() const;

 private:
  const Json* Find(const std::string& key) const;
  template <class T>
  T Get(const std::string& key, const T& defaultValue) const;

  Json m_values = Json::object();
};

}  // namespace platform
