#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace platform {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (Transform* t : m_roots) out.push_back(&t->gameObject());
  return out;
}

}  // namespace platform
