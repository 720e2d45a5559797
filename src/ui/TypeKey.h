#pragma once
// What the UI manager files its screens under: the concrete class of a panel, popup or top
// canvas. An empty key stands for "no screen" (what an empty history gives back). The short
// class name ("MainPanel") is what the error texts and the menu reports show.
#include <cstddef>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/core/FindObjects.h"

namespace Tarvel::UI {

class TypeKey {
 public:
  TypeKey() = default;
  explicit TypeKey(const std::type_info& type) : m_type(&type) {}

  template <class T>
  static TypeKey Of() {
    return TypeKey(typeid(T));
  }
  // The runtime class of an object.
  template <class T>
  static TypeKey OfObject(const T& object) {
    return TypeKey(typeid(object));
  }

  bool empty() const { return m_type == nullptr; }
  explicit operator bool() const { return !empty(); }
  // "" for the empty key.
  std::string shortName() const { return m_type ? platform::ShortClassName(*m_type) : std::string(); }

  bool operator==(const TypeKey& other) const {
    if (!m_type || !other.m_type) return m_type == other.m_type;
    return *m_type == *other.m_type;
  }
  // Any order that is the same for the whole run; the empty key comes first.
  bool operator<(const TypeKey& other) const {
    if (!other.m_type) return false;
    if (!m_type) return true;
    return std::type_index(*m_type) < std::type_index(*other.m_type);
  }

 private:
  const std::type_info* m_type = nullptr;
};

}  // namespace Tarvel::UI
