#include "platform/core/World.h"

#include <algorithm>
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

World::World() {
  m_persistent = &m_scenes.emplace_back("DontDestroyOnLoad", -1);
  m_activeScene = &m_scenes.emplace_back("Untitled", -1);
}

World::~World() { DestroyAll(); }

void World::Guard(const char* hook, const std::function<void()>& call) {
  // A failing hook is logged and the frame goes on, as the engine would.
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(std::string(hook) + ": " + e.what());
  }
}

GameObject& World::CreateObject(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(name));
  GameObject& object = *owned;
  m_objects.emplace(&object, std::move(owned));
  object.m_scene = parent ? parent->gameObject().scene() : &activeScene();
  transform->m_gameObject = &object;
  object.m_transform = transform.get();
  object.m_components.push_back(std::move(transform));
  if (parent) {
    object.m_transform->m_parent = parent;
    parent->m_children.push_back(object.m_transform);
  } else {
    object.m_scene->m_roots.push_back(object.m_transform);
  }
  object.m_activeInHierarchy = parent ? parent->gameObject().activeInHierarchy() : true;
  return object;
}

void World::ComponentAttached(Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (!behaviour) return;
  if (building()) {
    m_pendingWake.emplace_back(behaviour, behaviour->Life());
    return;
  }
  if (component.gameObject().activeInHierarchy()) WakeComponent(*behaviour);
}

void World::WakeComponent(Behaviour& b) {
  if (!b.m_awoken) {
    b.m_awoken = true;
    Guard("Awake", [&] { b.Awake(); });
  }
  if (b.IsAlive() && b.m_enabled && !b.m_onEnableCalled && b.gameObject().activeInHierarchy() && !b.m_destroying)
    CallOnEnable(b);
}

void World::CallOnEnable(Behaviour& b) {
  b.m_onEnableCalled = true;
  m_enabled.push_back(&b);
  if (!b.m_started) m_pendingStart.push_back({&b, b.Life(), Time::frameCount()});
  Guard("OnEnable", [&] { b.OnEnable(); });
}

void World::CallOnDisable(Behaviour& b) {
  b.m_onEnableCalled = false;
  RemoveEnabled(&b);
  Guard("OnDisable", [&] { b.OnDisable(); });
}

void World::BeginBuild() { ++m_buildDepth; }

void World::EndBuild() {
  if (--m_buildDepth > 0) return;
  auto pending = std::move(m_pendingWake);
  m_pendingWake.clear();
  for (auto& [b, life] : pending) {
    if (life->alive && b->gameObject().activeInHierarchy()) WakeComponent(*b);
  }
}

static bool IsPendingWake(const std::vector<std::pair<Behaviour*, std::shared_ptr<ObjectLife>>>& list,
                          const Behaviour* b) {
  for (auto& [p, life] : list) {
    if (p == b) return true;
  }
  return false;
}

void World::Activate(GameObject& object) {
  object.m_activeInHierarchy = true;
  auto components = object.m_components.size();
  for (size_t i = 0; i < components && i < object.m_components.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(object.m_components[i].get());
    if (!b || b->m_destroying) continue;
    if (building() && IsPendingWake(m_pendingWake, b)) continue;
    WakeComponent(*b);
    if (!object.m_activeInHierarchy) return;  // a hook deactivated it again
  }
  auto children = object.m_transform->children();
  for (Transform* child : children) {
    if (!object.m_activeInHierarchy) return;  // an earlier child's hook deactivated it again
    GameObject& c = child->gameObject();
    if (c.m_activeSelf && !c.m_activeInHierarchy) Activate(c);
  }
}

void World::Deactivate(GameObject& object) {
  object.m_activeInHierarchy = false;
  Engine& engine = Engine::Get();
  for (auto& c : object.m_components) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b) continue;
    engine.coroutines().StopAllOf(b);
    if (b->m_onEnableCalled) CallOnDisable(*b);
  }
  auto children = object.m_transform->children();
  for (Transform* child : children) {
    GameObject& c = child->gameObject();
    if (c.m_activeInHierarchy) Deactivate(c);
  }
}

void World::SetActive(GameObject& object, bool active) {
  if (object.m_activeSelf == active) return;
  object.m_activeSelf = active;
  Transform* parent = object.m_transform->parent();
  bool parentActive = parent ? parent->gameObject().activeInHierarchy() : true;
  if (active && parentActive && !object.m_activeInHierarchy) Activate(object);
  if (!active && object.m_activeInHierarchy) Deactivate(object);
}

void World::HierarchyChanged(GameObject& object) {
  Transform* parent = object.m_transform->parent();
  bool shouldBeActive = object.m_activeSelf && (parent ? parent->gameObject().activeInHierarchy() : true);
  if (shouldBeActive && !object.m_activeInHierarchy) Activate(object);
  if (!shouldBeActive && object.m_activeInHierarchy) Deactivate(object);
}

void World::SetEnabled(Behaviour& b, bool enabled) {
  if (b.m_enabled == enabled) return;
  b.m_enabled = enabled;
  if (enabled) {
    if (b.m_awoken && b.gameObject().activeInHierarchy() && !b.m_onEnableCalled && !b.m_destroying) CallOnEnable(b);
  } else if (b.m_onEnableCalled) {
    CallOnDisable(b);
  }
}

void World::Destroy(Object* object) {
  if (!object || !object->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->m_destroyQueued) return;
    go->m_destroyQueued = true;
  } else if (dynamic_cast<Transform*>(object)) {
    Log::Error("Destroying the transform component is not permitted; destroy the game object instead");
    return;
  }
  const auto& life = object->Life();
  auto queued = [&life](const QueuedDestroy& q) { return q.life == life; };
  if (std::find_if(m_destroyQueue.begin(), m_destroyQueue.end(), queued) == m_destroyQueue.end())
    m_destroyQueue.push_back({object, life});
}

void World::DestroyQueued() {
  // Destruction may queue more (an OnDestroy that destroys another object).
  while (!m_destroyQueue.empty()) {
    auto queue = std::move(m_destroyQueue);
    m_destroyQueue.clear();
    for (auto& [object, life] : queue) {
      if (!life->alive) continue;  // went with its parent or its scene
      if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyObjectNow(*go);
      else
        DestroyComponentNow(*static_cast<Component*>(object));
    }
  }
}

void World::RunDestroyCallbacks(GameObject& object) {
  auto children = object.m_transform->children();
  for (Transform* child : children) RunDestroyCallbacks(child->gameObject());
  Engine& engine = Engine::Get();
  for (auto& c : object.m_components) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b || b->m_destroying) continue;
    b->m_destroying = true;
    engine.coroutines().StopAllOf(b);
    if (b->m_onEnableCalled) CallOnDisable(*b);
    if (b->m_awoken) Guard("OnDestroy", [&] { b->OnDestroy(); });
  }
}

void World::Forget(GameObject& object) {
  auto children = object.m_transform->children();
  for (Transform* child : children) Forget(child->gameObject());
  auto it = m_objects.find(&object);
  if (it == m_objects.end()) return;
  std::unique_ptr<GameObject> owned = std::move(it->second);
  m_objects.erase(it);
  for (auto& c : owned->m_components) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) RemoveEnabled(b);
  }
  // Components die before their object; handles read empty from here on.
  while (!owned->m_components.empty()) owned->m_components.pop_back();
}

void World::DestroyObjectNow(GameObject& object) {
  auto life = object.Life();
  RunDestroyCallbacks(object);
  if (!life->alive) return;
  Transform* parent = object.m_transform->parent();
  auto& siblings = parent ? parent->m_children : object.m_scene->m_roots;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), object.m_transform), siblings.end());
  object.m_transform->m_parent = nullptr;
  Forget(object);
}

void World::DestroyComponentNow(Component& component) {
  GameObject& object = component.gameObject();
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    if (!b->m_destroying) {
      b->m_destroying = true;
      Engine::Get().coroutines().StopAllOf(b);
      if (b->m_onEnableCalled) CallOnDisable(*b);
      if (b->m_awoken) Guard("OnDestroy", [&] { b->OnDestroy(); });
    }
    RemoveEnabled(b);
  }
  auto& list = object.m_components;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &component) {
      list.erase(it);
      return;
    }
  }
}

void World::CompactEnabled() {
  if (!m_enabledDirty) return;
  std::erase(m_enabled, nullptr);
  m_enabledDirty = false;
}

void World::RemoveEnabled(Behaviour* b) {
  auto it = std::find(m_enabled.begin(), m_enabled.end(), b);
  if (it == m_enabled.end()) return;
  *it = nullptr;
  m_enabledDirty = true;
  ++m_enabledRemovals;
}

bool World::StillEnabled(Behaviour* b, unsigned removalsAtStart) const {
  return m_enabledRemovals == removalsAtStart || std::find(m_enabled.begin(), m_enabled.end(), b) != m_enabled.end();
}

void World::RunStarted(const char* hook, void (Behaviour::*call)()) {
  CompactEnabled();
  auto snapshot = m_enabled;
  const unsigned removals = m_enabledRemovals;
  for (Behaviour* b : snapshot) {
    if (!b) continue;
    // Skip what was disabled or destroyed earlier in this pass.
    if (!StillEnabled(b, removals)) continue;
    if (!b->m_started || !b->m_onEnableCalled) continue;
    Guard(hook, [&] { (b->*call)(); });
  }
}

void World::RunFixedUpdate() { RunStarted("FixedUpdate", &Behaviour::FixedUpdate); }

void World::RunStart(int frameCount) {
  auto pending = std::move(m_pendingStart);
  m_pendingStart.clear();
  std::vector<PendingStart> later;
  for (auto& p : pending) {
    if (!p.life->alive || p.behaviour->m_started || p.behaviour->m_destroying) continue;
    if (p.frame >= frameCount || !p.behaviour->m_onEnableCalled) {
      later.push_back(p);
      continue;
    }
    p.behaviour->m_started = true;
    Guard("Start", [&] { p.behaviour->Start(); });
  }
  // Entries added while Start ran (new objects) wait for the next frame.
  later.insert(later.end(), m_pendingStart.begin(), m_pendingStart.end());
  m_pendingStart = std::move(later);
}

void World::RunUpdate() { RunStarted("Update", &Behaviour::Update); }

void World::RunLateUpdate() { RunStarted("LateUpdate", &Behaviour::LateUpdate); }

void World::ForEachEnabled(const std::function<void(Behaviour&)>& fn) {
  CompactEnabled();
  auto snapshot = m_enabled;
  const unsigned removals = m_enabledRemovals;
  for (Behaviour* b : snapshot) {
    if (!b) continue;
    if (!StillEnabled(b, removals)) continue;
    Guard("callback", [&] { fn(*b); });
  }
}

Scene& World::activeScene() {
  // Objects made between an unload and the next load go to a fresh untitled scene.
  if (!m_activeScene) m_activeScene = &m_scenes.emplace_back("Untitled", -1);
  return *m_activeScene;
}

Scene& World::CreateScene(const std::string& name, int buildIndex) { return m_scenes.emplace_back(name, buildIndex); }

// The roots with their lives, taken before any is destroyed: a root's OnDestroy may take
// another root with it (by parenting it under itself).
static std::vector<std::pair<GameObject*, std::shared_ptr<ObjectLife>>> RootsOf(const Scene& scene) {
  std::vector<std::pair<GameObject*, std::shared_ptr<ObjectLife>>> out;
  for (GameObject* root : scene.GetRootGameObjects()) out.emplace_back(root, root->Life());
  return out;
}

void World::UnloadScene(Scene& scene) {
  for (auto& [root, life] : RootsOf(scene)) {
    if (life->alive) DestroyObjectNow(*root);
  }
  scene.m_loaded = false;
  if (m_activeScene == &scene) m_activeScene = nullptr;
  for (auto it = m_scenes.begin(); it != m_scenes.end(); ++it) {
    if (&*it == &scene) {
      m_scenes.erase(it);
      break;
    }
  }
}

std::vector<Scene*> World::LoadedScenes() {
  std::vector<Scene*> out;
  for (Scene& s : m_scenes) {
    if (&s != m_persistent) out.push_back(&s);
  }
  return out;
}

void World::SetSceneRecursive(GameObject& object, Scene* scene) {
  object.m_scene = scene;
  for (Transform* child : object.m_transform->children()) SetSceneRecursive(child->gameObject(), scene);
}

void World::MoveToScene(GameObject& object, Scene* scene) {
  if (object.m_scene == scene) return;
  SetSceneRecursive(object, scene);
}

void World::DontDestroyOnLoad(GameObject& object) {
  if (object.m_transform->parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects");
    return;
  }
  if (object.m_scene == m_persistent) return;
  auto& roots = object.m_scene->m_roots;
  roots.erase(std::remove(roots.begin(), roots.end(), object.m_transform), roots.end());
  SetSceneRecursive(object, m_persistent);
  m_persistent->m_roots.push_back(object.m_transform);
}

void World::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) {
  std::function<void(Transform*)> visit = [&](Transform* t) {
    GameObject& go = t->gameObject();
    if (!includeInactive && !go.activeInHierarchy()) return;
    fn(go);
    auto children = t->children();
    for (Transform* c : children) visit(c);
  };
  std::vector<Scene*> scenes = LoadedScenes();
  scenes.push_back(m_persistent);
  for (Scene* s : scenes) {
    auto roots = s->m_roots;
    for (Transform* r : roots) visit(r);
  }
}

void World::DestroyAll() {
  std::vector<Scene*> scenes = LoadedScenes();
  scenes.push_back(m_persistent);
  for (Scene* s : scenes) {
    for (auto& [root, life] : RootsOf(*s)) {
      if (life->alive) DestroyObjectNow(*root);
    }
  }
  m_destroyQueue.clear();
  m_pendingStart.clear();
  m_pendingWake.clear();
  m_enabled.clear();
  ++m_enabledRemovals;
}

}  // namespace platform
