#pragma once
// Makes the one instance of a plain publisher singleton. Such a class keeps its parameterless
// constructor to itself, so that nothing else can make a second one, and lets the creator
// in:
//
//   class AndroidBridge : public Qx::Extend::Singleton<AndroidBridge> {
//     friend class Qx::Extend::SingletonCreator;
//     AndroidBridge() = default;
//   };
//
// A class whose parameterless constructor is public, or that the creator cannot reach (no
// such constructor, or no friendship), fails at creation with
// "Non-Public Constructor() not found! in " + class name.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/FindObjects.h"

namespace Qx::Extend {

class SingletonCreator {
 public:
  template <class T>
  static std::shared_ptr<T> CreateSingleton() {
    if constexpr (HasNonPublicConstructor<T>()) {
      std::shared_ptr<T> made(new T());
      made->OnSingletonInit();
      return made;
    } else {
      throw std::runtime_error("Non-Public Constructor() not found! in " + platform::ClassName<T>());
    }
  }

  // A parameterless constructor that only the creator (as a friend) can call. Checked here,
  // inside the creator, so that its friendship counts.
  template <class T>
  static constexpr bool HasNonPublicConstructor() {
    return !std::is_default_constructible_v<T> && requires { new T(); };
  }
};

}  // namespace Qx::Extend
