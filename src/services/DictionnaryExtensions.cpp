#include "services/DictionnaryExtensions.h"

namespace Brannock::Services {

std::optional<platform::Json> DictionnaryExtensions::ConvertToJSON(const Dictionary<std::string, int>* map) {
  if (map == nullptr) return std::nullopt;
  platform::Json json = platform::Json::object();
  for (const auto& [key, value] : *map) json[key] = value;
  return json;
}

}  // namespace Brannock::Services
