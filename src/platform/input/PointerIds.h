#pragma once
// Numbers the pointers that are down: each new one takes the lowest free number from 0,
// so a lone mouse or a lone finger is always finger 0, as on a phone. The key is
// whatever the platform calls the pointer.
#include <cstdint>
#include <map>
#include <optional>

namespace platform {

class PointerIds {
 public:
  // The pointer's number, taking a free one when it was not down.
  int Acquire(int64_t key);
  std::optional<int> Find(int64_t key) const;
  // Frees the pointer's number; answers it, or none when it was not down.
  std::optional<int> Release(int64_t key);
  void Clear() { m_ids.clear(); }
  bool empty() const { return m_ids.empty(); }

 private:
  std::map<int64_t, int> m_ids;
};

}  // namespace platform
