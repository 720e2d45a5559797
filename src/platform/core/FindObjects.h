#pragma once
// Looking components up by their type in the loaded scenes, and the short class name of a
// type ("ADManager" for Qx::ADManager): what the singletons need to find their one object,
// or to create and name it.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace platform {

// Every component of type T on the objects of the loaded scenes, in hierarchy order with the
// persistent area last; objects that are not active in the hierarchy are left out unless asked.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  Engine::Get().world().ForEachObject(
      [&found](GameObject& object) {
        for (T* component : object.GetComponents<T>()) found.push_back(component);
      },
      includeInactive);
  return found;
}

// The first of them, or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  std::vector<T*> found = FindObjectsOfType<T>(includeInactive);
  return found.empty() ? nullptr : found.front();
}

// The class name without its namespaces; template arguments are kept as written.
inline std::string ShortClassName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  std::string name = (status == 0 && readable) ? readable.get() : type.name();
  // Cut after the last "::" that is not inside template arguments or "(anonymous namespace)".
  size_t start = 0;
  int depth = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c == '<' || c == '(') {
      ++depth;
    } else if (c == '>' || c == ')') {
      --depth;
    } else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      start = i + 2;
      ++i;
    }
  }
  return name.substr(start);
}

template <class T>
std::string ClassName() {
  return ShortClassName(typeid(T));
}

}  // namespace platform
