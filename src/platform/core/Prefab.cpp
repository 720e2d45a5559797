#include "platform/core/Prefab.h"
#include "platform/core/BuildScope.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {
namespace {

GameObject* Build(const Prefab* prefab, Transform* parent, const glm::vec3* position, const glm::quat* rotation) {
  if (!prefab) {
    Log::Error("Instantiate: the prefab is empty");
    return nullptr;
  }
  BuildScope build;
  GameObject& root = prefab->Build(parent);
  root.name = prefab->name() + "(Clone)";
  if (position) root.transform().SetPosition(*position);
  if (rotation) root.transform().SetRotation(*rotation);
  return &root;
}

}  // namespace

GameObject* Instantiate(const Prefab* prefab, Transform* parent) { return Build(prefab, parent, nullptr, nullptr); }

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent) {
  return Build(prefab.get(), parent, nullptr, nullptr);
}

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
  return Build(prefab.get(), parent, &position, &rotation);
}

}  // namespace platform
