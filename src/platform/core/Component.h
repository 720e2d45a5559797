#pragma once
// A piece of behaviour or data attached to one game object.
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class GameObject;
class Transform;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *m_gameObject; }
  Transform& transform() const;
  const std::string& name() const;
  bool CompareTag(const std::string& tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  GameObject* m_gameObject = nullptr;
};

}  // namespace platform
