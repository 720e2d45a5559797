#pragma once
// Weak handle to a scene object: reads as empty once its target is destroyed.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace platform {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_life(target ? target->Life() : nullptr), m_target(target) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : m_life(other.LifeBlock()), m_target(other.Raw()) {}

  T* get() const { return (m_life && m_life->alive) ? m_target : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return get() == other.get();
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* other) const { return get() == other; }

  void reset() {
    m_life.reset();
    m_target = nullptr;
  }

  const std::shared_ptr<ObjectLife>& LifeBlock() const { return m_life; }
  T* Raw() const { return m_target; }

 private:
  std::shared_ptr<ObjectLife> m_life;
  T* m_target = nullptr;
};

}  // namespace platform
