#pragma once
// A scene singleton: the first object of its kind to be created becomes `instance`; any
// later one destroys its whole object at once, so a scene reloaded over a kept manager, or a
// second copy placed by mistake, leaves exactly one.
//
//   class GameManager : public Singleton<GameManager> { ... };
//
// A subclass that has its own Awake calls Singleton<T>::Awake() first.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"

template <class T>
class Singleton : public platform::Behaviour {
 public:
  // Only reads: the singleton is whatever object was created first and still exists.
  static T* Instance() { return instance->get(); }

 protected:
  void Awake() override {
    if (instance->get()) {
      platform::Object::Destroy(gameObject());
      return;
    }
    instance = platform::Ref<T>(static_cast<T*>(this));
  }

  static inline platform::Static<platform::Ref<T>> instance{};
};
