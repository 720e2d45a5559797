#pragma once
// Class-wide state of the game (static fields and static events) is declared through
// Static<T>, which remembers its initial value so that tearing the engine down puts
// every such field back as it was: each test starts from a fresh process state.
#include <functional>
#include <utility>

namespace platform {

class StaticRegistry {
 public:
  static void Register(const void* key, std::function<void()> reset);
  static void Unregister(const void* key);
  // Puts every registered field back to its initial value, in registration order.
  static void ResetAll();
};

template <class T>
class Static {
 public:
  Static() : Static(T{}) {}
  template <class... A>
  explicit Static(A&&... args) : m_initial(std::forward<A>(args)...), m_value(m_initial) {
    StaticRegistry::Register(this, [this] { m_value = m_initial; });
  }
  ~Static() { StaticRegistry::Unregister(this); }
  Static(const Static&) = delete;
  Static& operator=(const Static&) = delete;

  Static& operator=(const T& value) {
    m_value = value;
    return *this;
  }
  Static& operator=(T&& value) {
    m_value = std::move(value);
    return *this;
  }

  T& get() { return m_value; }
  const T& get() const { return m_value; }
  T& operator*() { return m_value; }
  const T& operator*() const { return m_value; }
  T* operator->() { return &m_value; }
  const T* operator->() const { return &m_value; }
  operator T&() { return m_value; }
  operator const T&() const { return m_value; }

 private:
  T m_initial;
  T m_value;
};

}  // namespace platform
