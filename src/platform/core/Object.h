#pragma once
// Base of everything that lives in a scene (game objects and their components).
// Handles to objects are weak: once an object is destroyed every handle reads as empty.
#include <memory>

namespace platform {

class GameObject;

struct ObjectLife {
  bool alive = true;
};

class Object {
 public:
  Object() : m_life(std::make_shared<ObjectLife>()) {}
  virtual ~Object() { m_life->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<ObjectLife>& Life() const { return m_life; }
  bool IsAlive() const { return m_life->alive; }

  // Destruction is deferred to the end of the frame.
  static void Destroy(Object* object);
  static void Destroy(Object& object) { Destroy(&object); }
  // Keeps a root object alive across scene loads.
  static void DontDestroyOnLoad(GameObject& object);

 private:
  std::shared_ptr<ObjectLife> m_life;
};

}  // namespace platform
