#pragma once
// A loaded scene: its name, build index and root objects.
#include <string>
#include <vector>

namespace platform {

class GameObject;
class Transform;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : m_name(std::move(name)), m_buildIndex(buildIndex) {}
  const std::string& name() const { return m_name; }
  int buildIndex() const { return m_buildIndex; }
  bool isLoaded() const { return m_loaded; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(m_roots.size()); }
  std::vector<Transform*>& RootList() { return m_roots; }

 private:
  friend class World;
  std::string m_name;
  int m_buildIndex;
  bool m_loaded = true;
  std::vector<Transform*> m_roots;
};

}  // namespace platform
