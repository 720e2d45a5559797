#include "services/ABTestingConfig.h"

#include <utility>

#include "platform/io/JsonFieldReader.h"

namespace {

constexpr const char* kGroupKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kLetterCount = 26;

// Reads member `key` into `out` when present; false (with the reason) when it has another type.
template <class T>
bool Read(const platform::Json& json, const char* key, T& out, const std::string& where, std::string& error) {
  auto it = json.find(key);
  if (it == json.end()) return true;
  T value{};
  if (!JsonFieldReader::Value(*it, value)) {
    error = where + "." + key + " has the wrong type";
    return false;
  }
  out = std::move(value);
  return true;
}

}  // namespace

std::string ABTestingConfig::GetGroupKey(int index) {
  if (index < 0) index = 0;
  if (index >= kLetterCount) return "OTHER";
  return std::string(1, kGroupKeys[index]);
}

std::optional<ABTestingConfig> ABTestingConfig::FromJson(const platform::Json& json, std::string& error) {
  if (!json.is_object()) {
    error = "an A/B test is a JSON object";
    return std::nullopt;
  }
  ABTestingConfig config;
  if (!Read(json, "ABTestName", config.ABTestName, "test", error)) return std::nullopt;
  const std::string where = "test " + config.ABTestName;
  if (!Read(json, "forceGroupToOldUser", config.forceGroupToOldUser, where, error) ||
      !Read(json, "indexOldUserGroup", config.indexOldUserGroup, where, error)) {
    return std::nullopt;
  }
  if (auto groups = json.find("groups"); groups != json.end()) {
    if (!groups->is_array()) {
      error = where + ".groups is not a list";
      return std::nullopt;
    }
    for (const platform::Json& entry : *groups) {
      Group group;
      if (!entry.is_object() || !Read(entry, "groupName", group.groupName, where + ".groups", error) ||
          !Read(entry, "probability", group.probability, where + ".groups", error)) {
        if (error.empty()) error = where + ".groups holds something that is not a group";
        return std::nullopt;
      }
      config.groups.push_back(std::move(group));
    }
  }
  if (auto finished = json.find("finishedConfig"); finished != json.end()) {
    const std::string at = where + ".finishedConfig";
    FinishedConfig& f = config.finishedConfig;
    if (!finished->is_object() || !Read(*finished, "isABTestFinished", f.isABTestFinished, at, error) ||
        !Read(*finished, "keepTheirGroups", f.keepTheirGroups, at, error) ||
        !Read(*finished, "indexKeepedGroup", f.indexKeepedGroup, at, error)) {
      if (error.empty()) error = at + " is not an object";
      return std::nullopt;
    }
  }
  return config;
}

std::optional<std::vector<ABTestingConfig>> ABTestingConfig::ListFromJson(const platform::Json& json,
                                                                          std::string& error) {
  if (!json.is_array()) {
    error = "the A/B tests are a JSON list";
    return std::nullopt;
  }
  std::vector<ABTestingConfig> configs;
  for (const platform::Json& entry : json) {
    std::optional<ABTestingConfig> config = FromJson(entry, error);
    if (!config) return std::nullopt;
    configs.push_back(std::move(*config));
  }
  return configs;
}
