#include "platform/core/StaticState.h"

#include <mutex>
#include <vector>

namespace platform {
namespace {

struct Entry {
  const void* key;
  std::function<void()> reset;
};

struct Registry {
  std::mutex mutex;
  std::vector<Entry> entries;
};

Registry& Get() {
  static Registry registry;
  return registry;
}

}  // namespace

void StaticRegistry::Register(const void* key, std::function<void()> reset) {
  std::lock_guard lock(Get().mutex);
  Get().entries.push_back({key, std::move(reset)});
}

void StaticRegistry::Unregister(const void* key) {
  std::lock_guard lock(Get().mutex);
  auto& entries = Get().entries;
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->key == key) {
      entries.erase(it);
      return;
    }
  }
}

void StaticRegistry::ResetAll() {
  std::vector<std::function<void()>> resets;
  {
    std::lock_guard lock(Get().mutex);
    for (auto& e : Get().entries) resets.push_back(e.reset);
  }
  for (auto& r : resets) r();
}

}  // namespace platform
