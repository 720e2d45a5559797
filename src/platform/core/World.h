#pragma once
// Owns every game object of the running engine and applies the lifecycle rules:
// Awake then OnEnable per component in add order; Start once before the first Update,
// in the frame after the component became active and enabled; deferred destruction
// (OnDisable if active, then OnDestroy, children first); Update and LateUpdate in the
// order in which behaviours were enabled.
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

class World {
 public:
  World();
  ~World();

  GameObject& CreateObject(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform);
  void ComponentAttached(Component& component);
  void SetActive(GameObject& object, bool active);
  void SetEnabled(Behaviour& behaviour, bool enabled);
  void Destroy(Object* object);
  void DestroyQueued();
  void HierarchyChanged(GameObject& object);
  void MoveToScene(GameObject& object, Scene* scene);

  // While a build runs (a scene or prefab builder), components wait to be woken until
  // the builder returns, so content can set their fields first.
  void BeginBuild();
  void EndBuild();
  bool building() const { return m_buildDepth > 0; }

  // Frame phases.
  void RunFixedUpdate();
  void RunStart(int frameCount);
  void RunUpdate();
  void RunLateUpdate();
  // Calls fn on every active and enabled behaviour, in enable order.
  void ForEachEnabled(const std::function<void(Behaviour&)>& fn);

  // Scenes.
  Scene& CreateScene(const std::string& name, int buildIndex);
  void UnloadScene(Scene& scene);
  Scene& activeScene();
  Scene* activeSceneOrNull() { return m_activeScene; }
  void SetActiveScene(Scene& scene) { m_activeScene = &scene; }
  Scene& persistentScene() { return *m_persistent; }
  std::vector<Scene*> LoadedScenes();
  void DontDestroyOnLoad(GameObject& object);

  // Every object of the loaded scenes in hierarchy order (persistent area last).
  void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive);
  size_t objectCount() const { return m_objects.size(); }
  // Destroys everything now (engine teardown).
  void DestroyAll();

 private:
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void WakeComponent(Behaviour& behaviour);
  void CallOnEnable(Behaviour& behaviour);
  void CallOnDisable(Behaviour& behaviour);
  void DestroyObjectNow(GameObject& object);
  void RunDestroyCallbacks(GameObject& object);
  void DestroyComponentNow(Component& component);
  void Forget(GameObject& object);
  void SetSceneRecursive(GameObject& object, Scene* scene);
  void CompactEnabled();
  // Marks the behaviour's entry of the enabled list removed, if it has one.
  void RemoveEnabled(Behaviour* b);
  // Whether an entry of a copy of the list taken when the removals were counted is still in it.
  bool StillEnabled(Behaviour* b, unsigned removalsAtStart) const;
  // Calls the hook on every started, enabled behaviour, in enable order.
  void RunStarted(const char* hook, void (Behaviour::*call)());
  static void Guard(const char* hook, const std::function<void()>& call);

  std::unordered_map<GameObject*, std::unique_ptr<GameObject>> m_objects;
  std::list<Scene> m_scenes;
  Scene* m_persistent = nullptr;
  Scene* m_activeScene = nullptr;
  std::vector<Behaviour*> m_enabled;  // enable order; null marks a removed entry
  bool m_enabledDirty = false;
  // Grows with every entry removed: a pass over a copy of the list needs to look an entry up
  // again only after a removal.
  unsigned m_enabledRemovals = 0;
  struct PendingStart {
    Behaviour* behaviour;
    std::shared_ptr<ObjectLife> life;
    int frame;
  };
  std::vector<PendingStart> m_pendingStart;
  std::vector<std::pair<Behaviour*, std::shared_ptr<ObjectLife>>> m_pendingWake;
  // Each entry holds its object's life: one that died after it was queued (with its parent,
  // with its scene, or in the pass that queued it) is skipped, never read.
  struct QueuedDestroy {
    Object* object;
    std::shared_ptr<ObjectLife> life;
  };
  std::vector<QueuedDestroy> m_destroyQueue;
  int m_buildDepth = 0;
};

}  // namespace platform
