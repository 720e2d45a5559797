#pragma once
// The running engine: the objects and scenes, the clock, the frame loop and the systems
// that take part in it. One engine at a time; tearing it down resets every class-wide
// field of the game, so each test starts from a fresh process state.
//
// One frame, in this order: platform events -> fixed steps (FixedUpdate, physics,
// triggers, the after-fixed-step queue) -> Start -> Update -> timed sequences ->
// LateUpdate -> render -> end-of-frame sequences -> deferred destruction -> scene loads.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/CoroutineScheduler.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Event.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace platform {

struct EngineConfig {
  std::shared_ptr<Clock> clock;  // a system clock when empty
  uint32_t seed = 0;
  float fixedDeltaTime = 0.02f;
  int maxFixedStepsPerFrame = 8;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static Engine* TryGet();
  // Whether the caller runs on the game's main thread: the thread that started the running
  // engine, recorded then. False on every thread while no engine runs. Callable from any thread.
  static bool OnMainThread();

  // The one way to reach an engine system or a service the host provided: the running
  // engine's system of that type first, then what was provided; null when there is none.
  template <class T>
  static T* Find() {
    if (Engine* engine = TryGet()) {
      if (T* system = engine->GetSystem<T>()) return system;
    }
    return static_cast<T*>(Provided(std::type_index(typeid(T))));
  }
  // Makes `service` the one `Find<T>()` answers (null takes it back). Provided services are
  // class-wide state: tearing the engine down forgets them.
  template <class T>
  static void Provide(T* service) {
    SetProvided(std::type_index(typeid(T)), service);
  }

  void Frame();
  // Runs the boot scene (or any) at once, outside a frame.
  void LoadSceneNow(int buildIndex);

  // Lifecycle notifications sent to every active behaviour.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  // Sends the quit notifications once; the host ends its loop when quitRequested().
  void Quit();
  void RequestQuit() { m_quitRequested = true; }
  bool quitRequested() const { return m_quitRequested; }
  bool quitNotified() const { return m_quitNotified; }
  bool paused() const { return m_paused; }

  // Calls `method` on the behaviours of the active object named `objectName`.
  bool SendMessage(const std::string& objectName, const std::string& method, const std::string& argument);

  template <class T>
  T& AddSystem(std::shared_ptr<T> system) {
    T& ref = *system;
    m_systems.push_back(std::move(system));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    for (auto& s : m_systems) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  World& world() { return *m_world; }
  CoroutineScheduler& coroutines() { return m_coroutines; }
  SceneLoader& scenes() { return m_scenes; }
  ResourceStore& resources() { return m_resources; }
  TimeState& time() { return m_time; }
  Clock& clock() { return *m_clock; }
  std::shared_ptr<Clock> clockPtr() const { return m_clock; }

  // Runs after each fixed step's physics and triggers.
  Event<> afterFixedStep;
  // Runs at teardown, before the objects are destroyed.
  Event<> onTeardown;

 private:
  static void* Provided(std::type_index type);
  static void SetProvided(std::type_index type, void* service);
  void AdvanceTime();
  void RunFixedSteps();
  std::vector<std::shared_ptr<EngineSystem>> Systems() const;

  std::shared_ptr<Clock> m_clock;
  EngineConfig m_config;
  TimeState m_time;
  double m_startClock = 0;
  double m_lastClock = 0;
  double m_fixedAccumulator = 0;
  CoroutineScheduler m_coroutines;
  SceneLoader m_scenes;
  ResourceStore m_resources;
  std::unique_ptr<World> m_world;
  std::vector<std::shared_ptr<EngineSystem>> m_systems;
  bool m_quitRequested = false;
  bool m_quitNotified = false;
  bool m_paused = false;
};

}  // namespace platform
