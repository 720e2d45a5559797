#pragma once
// A publisher manager made on first use: the one object of type T, found in the scene or
// created on an object named after the class, with its platform implementation of V made by
// class name and initialised (V offers init()). Kept across scene loads; once it is destroyed
// (the game shutting down) it answers nothing.
//
//   class ADManager : public Qx::Extend::ComponentSingleton<ADManager, IAD> { ... };
//   // ADManager::Instance() makes "ADManager", mTag "AD", mInterface a "Qx.ADAndroid".
//
// A subclass that has its own OnDestroy calls the base one.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "services/SingletonInterfaceExtend.h"

namespace Qx::Extend {

template <class T, class V>
class ComponentSingleton : public platform::Behaviour {
 public:
  std::string mTag;
  std::shared_ptr<V> mInterface;

  static T* Instance() {
    if (*applicationIsQuitting) return nullptr;
    if (!mInstance->get()) FindOrCreate();
    return mInstance->get();
  }

 protected:
  void OnDestroy() override {
    applicationIsQuitting = true;
    mInstance = platform::Ref<T>();
  }

 private:
  static void FindOrCreate() {
    std::vector<T*> found = platform::FindObjectsOfType<T>();
    if (!found.empty()) {
      mInstance = platform::Ref<T>(found.front());
      if (found.size() > 1) platform::Log::Error("More than 1!");
      return;
    }
    const std::string name = platform::ClassName<T>();
    platform::Log::Info("Instance Name: " + name);
    platform::GameObject* object = platform::GameObject::Find(name);
    if (!object) object = &platform::GameObject::Create(name);
    T& single = object->AddComponent<T>();
    mInstance = platform::Ref<T>(&single);
    single.mTag = WithoutManager(name);
    SingletonInterfaceExtend::AssemblyCreate(single, single.mTag, single.mInterface);
    // A missing implementation has been logged by the registry; there is nothing to start.
    if (single.mInterface) single.mInterface->init();
    platform::Object::DontDestroyOnLoad(*object);
  }

  // Every "Manager" in the name goes: "ADManager" -> "AD".
  static std::string WithoutManager(std::string name) {
    const std::string word = "Manager";
    for (size_t at = name.find(word); at != std::string::npos; at = name.find(word, at)) name.erase(at, word.size());
    return name;
  }

  static inline platform::Static<platform::Ref<T>> mInstance{};
  static inline platform::Static<bool> applicationIsQuitting{false};
};

}  // namespace Qx::Extend
