#pragma once
// A prefab is a builder that makes a fresh object tree; Instantiate runs it with the
// new objects' hooks held back until it returns, so the builder can wire them first.
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

class GameObject;
class Transform;

class Prefab {
 public:
  using Builder = std::function<GameObject&(Transform* parent)>;
  Prefab(std::string name, Builder builder) : m_name(std::move(name)), m_builder(std::move(builder)) {}
  const std::string& name() const { return m_name; }
  GameObject& Build(Transform* parent) const { return m_builder(parent); }

 private:
  std::string m_name;
  Builder m_builder;
};

GameObject* Instantiate(const Prefab* prefab, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

}  // namespace platform
