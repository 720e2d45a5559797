#pragma once
// A named object in a scene: always a transform, any number of components, child objects.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ClassCast.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  // A new object in the active scene (or under `parent`). Built active.
  static GameObject& Create(const std::string& name = "GameObject", Transform* parent = nullptr);
  // The same with a transform of another kind (a UI rectangle).
  template <class TTransform>
  static GameObject& CreateWith(const std::string& name, Transform* parent = nullptr) {
    return Create(name, parent, std::make_unique<TTransform>());
  }

  Transform& transform() const { return *m_transform; }
  Scene* scene() const { return m_scene; }
  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);
  bool CompareTag(const std::string& t) const { return tag == t; }

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& component = *owned;
    Attach(std::move(owned));
    return component;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : m_components) {
      if (auto* t = ClassCast::To<T>(c.get())) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : m_components) {
      if (auto* t = ClassCast::To<T>(c.get())) out.push_back(t);
    }
    return out;
  }

  // Self first, then the descendants depth-first in hierarchy order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : m_transform->children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (Transform* t = m_transform; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

  // An active object with this name or path ("Canvas/Panel") in the loaded scenes.
  static GameObject* Find(const std::string& nameOrPath);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

 private:
  friend class World;
  explicit GameObject(std::string n) : name(std::move(n)) {}
  static GameObject& Create(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform);
  void Attach(std::unique_ptr<Component> component);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    for (auto& c : m_components) {
      if (auto* t = ClassCast::To<T>(c.get())) out.push_back(t);
    }
    for (Transform* child : m_transform->children()) child->gameObject().CollectInChildren(out, includeInactive);
  }

  std::vector<std::unique_ptr<Component>> m_components;
  Transform* m_transform = nullptr;
  Scene* m_scene = nullptr;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = false;
  bool m_destroyQueued = false;
};

template <class T>
T* Component::GetComponent() const {
  return m_gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return m_gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return m_gameObject->GetComponentInParent<T>();
}

}  // namespace platform
