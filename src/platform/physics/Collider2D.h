#pragma once
// A 2D shape on an object, for the 2D physics: it follows its transform's world
// position, rotation about Z and scale. On an object with a Rigidbody2D it is part of
// that body; otherwise it is a static shape of its own. A trigger only detects others.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Bounds.h"
#include "platform/physics/Physics2DWorld.h"

class b2Body;
class b2Fixture;
class b2World;

namespace platform {

class Rigidbody2D;

class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  // set by content
  bool isTrigger = false;
  glm::vec2 offset{0.0f};

  // The world box around the shape; empty while the collider takes no part in physics.
  Bounds bounds() const;
  // Whether the world point lies in the shape.
  bool OverlapPoint(glm::vec2 point) const;
  // The body this collider belongs to, if its object has one.
  Rigidbody2D* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

  // Receives the shape in the object's own frame, already scaled.
  class ShapeSink {
   public:
    virtual ~ShapeSink() = default;
    virtual void AddBox(glm::vec2 center, glm::vec2 halfExtents) = 0;
    virtual void AddCircle(glm::vec2 center, float radius) = 0;
    // A convex polygon, in either winding.
    virtual void AddConvex(const std::vector<glm::vec2>& points) = 0;
  };
  virtual void BuildShapes(glm::vec2 scale, ShapeSink& sink) const = 0;
  // The fields the shape is made from: the physics rebuilds it when they change.
  virtual void AppendShapeKey(std::vector<float>& key) const = 0;

  // Creation order: among colliders at the same depth the later one is on top.
  uint64_t creationOrder() const { return m_creationOrder; }

 protected:
  Collider2D();

 private:
  friend class Physics2DWorld;
  // Puts the shape into Box2D, or brings it up to date: on its Rigidbody2D's body, or on a
  // static body of its own when the object has none.
  void SyncInto(b2World& world);
  void DropFixtures(b2World& world);
  std::vector<b2Fixture*> CreateFixtures(b2Body& body, glm::vec2 scale) const;
  // The body it sat on is gone (Box2D took the fixtures with it).
  void ForgetBody(const b2Body* body);
  const std::vector<b2Fixture*>& fixtures() const { return m_fixtures; }

  Physics2DWorld* m_physics = nullptr;  // set while registered
  uint64_t m_creationOrder = 0;
  b2Body* m_ownBody = nullptr;
  b2Body* m_body = nullptr;  // where the fixtures are
  std::vector<b2Fixture*> m_fixtures;
  std::vector<float> m_shapeKey;
  Physics2DWorld::Pose m_pose;  // last pose given to m_ownBody
};

}  // namespace platform
