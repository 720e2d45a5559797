#include "platform/input/PointerIds.h"

#include <set>

namespace platform {

int PointerIds::Acquire(int64_t key) {
  if (auto found = Find(key)) return *found;
  std::set<int> taken;
  for (const auto& [k, id] : m_ids) taken.insert(id);
  int id = 0;
  while (taken.count(id)) ++id;
  m_ids[key] = id;
  return id;
}

std::optional<int> PointerIds::Find(int64_t key) const {
  auto it = m_ids.find(key);
  if (it == m_ids.end()) return std::nullopt;
  return it->second;
}

std::optional<int> PointerIds::Release(int64_t key) {
  auto it = m_ids.find(key);
  if (it == m_ids.end()) return std::nullopt;
  int id = it->second;
  m_ids.erase(it);
  return id;
}

}  // namespace platform
