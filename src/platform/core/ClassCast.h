#pragma once
// A dynamic_cast for the engine's walks over every component of every object each frame.
// A cast that fails walks all the bases of the object's class, comparing type names (GCC
// compares them as strings), and most components of a walk are not what it looks for; so
// whether a class is a T is worked out once per class, and only a cast known to succeed is
// made. Main thread only, as components are.
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace platform {

class ClassCast {
 public:
  // `object` as a T, or none.
  template <class T, class From>
  static T* To(From* object) {
    if (!object || !IsA<T>(*object)) return nullptr;
    return dynamic_cast<T*>(object);
  }

  template <class T, class From>
  static bool IsA(const From& object) {
    static_assert(std::is_polymorphic_v<From>, "the class is read from the object");
    static std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(object);
    auto it = known.find(type);
    if (it == known.end()) it = known.emplace(type, dynamic_cast<const T*>(&object) != nullptr).first;
    return it->second;
  }
};

}  // namespace platform
