#include "platform/core/ClassRegistry.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

std::map<std::type_index, std::map<std::string, ClassRegistry::Factory>>& ClassRegistry::Table() {
  static std::map<std::type_index, std::map<std::string, Factory>> table;
  return table;
}

std::map<std::type_index, std::vector<std::string>>& ClassRegistry::Order() {
  static std::map<std::type_index, std::vector<std::string>> order;
  return order;
}

std::shared_ptr<void> ClassRegistry::CreateAny(std::type_index base, const std::string& className) {
  auto& table = Table()[base];
  auto it = table.find(className);
  if (it == table.end()) {
    Log::Error("No class named '" + className + "' is registered");
    return nullptr;
  }
  return it->second();
}

std::vector<std::string> ClassRegistry::Names(std::type_index base) {
  std::vector<std::string> out;
  for (auto& name : Order()[base]) {
    if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
  }
  return out;
}

}  // namespace platform
