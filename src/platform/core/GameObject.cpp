#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/World.h"

namespace platform {

GameObject::~GameObject() = default;

GameObject& GameObject::Create(const std::string& name, Transform* parent) {
  return Create(name, parent, std::make_unique<Transform>());
}

GameObject& GameObject::Create(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform) {
  return Engine::Get().world().CreateObject(name, parent, std::move(transform));
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->m_gameObject = this;
  Component& c = *component;
  m_components.push_back(std::move(component));
  Engine::Get().world().ComponentAttached(c);
}

void GameObject::SetActive(bool active) { Engine::Get().world().SetActive(*this, active); }

GameObject* GameObject::Find(const std::string& nameOrPath) {
  GameObject* found = nullptr;
  size_t slash = nameOrPath.find('/');
  std::string first = nameOrPath.substr(0, slash);
  Engine::Get().world().ForEachObject(
      [&](GameObject& go) {
        if (found || go.name != first) return;
        if (slash == std::string::npos) {
          found = &go;
          return;
        }
        Transform* t = go.transform().Find(nameOrPath.substr(slash + 1));
        if (t && t->gameObject().activeInHierarchy()) found = &t->gameObject();
      },
      false);
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  Engine::Get().world().ForEachObject(
      [&](GameObject& go) {
        if (go.tag == tag) out.push_back(&go);
      },
      false);
  return out;
}

}  // namespace platform
