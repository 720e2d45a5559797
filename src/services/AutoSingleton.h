#pragma once
// A singleton found or created on first use and kept across scene loads: the object placed
// in the scene is taken when there is one, otherwise a persistent object "~" + class name is
// made for it. Once the game quits (or the kept object is destroyed) it is never made again,
// so nothing shutting down brings a fresh one back to life.
//
//   class ABTesting : public AutoSingleton<ABTesting> { ... };
//   ABTesting* tests = ABTesting::Instance();  // null once the game is quitting
//
// A subclass that has its own OnDestroy or OnApplicationQuit calls the base one.
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/core/World.h"

template <class T>
class AutoSingleton : public platform::Behaviour {
 public:
  static T* Instance() {
    const std::string typeName = platform::ClassName<T>();
    if (*applicationIsQuitting) {
      platform::Log::Warning("AutoSingleton: the instance of " + typeName +
                             " was already destroyed on application quit and will not be created again; "
                             "answering nothing");
      return nullptr;
    }
    std::lock_guard lock(_lock);
    if (!_instance->get()) FindOrCreate(typeName);
    return _instance->get();
  }

 protected:
  void OnDestroy() override {
    // The kept object goes only when the game shuts down.
    if (gameObject().scene() == &platform::Engine::Get().world().persistentScene()) applicationIsQuitting = true;
    _instance = platform::Ref<T>();
  }

  void OnApplicationQuit() override { applicationIsQuitting = true; }

 private:
  static void FindOrCreate(const std::string& typeName) {
    std::vector<T*> found = platform::FindObjectsOfType<T>();
    if (!found.empty()) {
      _instance = platform::Ref<T>(found.front());
      if (found.size() > 1) {
        platform::Log::Error("AutoSingleton: there should never be more than one singleton of " + typeName +
                             "; reopening the scene might fix it");
      } else {
        platform::Log::Info("AutoSingleton: using the instance of " + typeName +
                            " already created: " + found.front()->gameObject().name);
      }
      return;
    }
    platform::GameObject& singleton = platform::GameObject::Create("~" + typeName);
    // A component whose Awake asks for Instance finds itself, already attached.
    T& component = singleton.AddComponent<T>();
    _instance = platform::Ref<T>(&component);
    platform::Object::DontDestroyOnLoad(singleton);
    platform::Log::Info("AutoSingleton: an instance of " + typeName + " is needed in the scene, so '" + singleton.name +
                        "' was created and kept across scene loads");
  }

  static inline platform::Static<platform::Ref<T>> _instance{};
  static inline platform::Static<bool> applicationIsQuitting{false};
  // Creation may re-enter from the new component's Awake; the lock holds no state to reset.
  static inline std::recursive_mutex _lock;
};
