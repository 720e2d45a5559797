#pragma once
// The 2D physics of the running engine, over Box2D. Each fixed step it brings Box2D up to
// date with the transforms (static and kinematic bodies and lone colliders follow their
// objects; a dynamic body follows its object only when the game moved it), steps the
// simulation, writes the dynamic bodies back to their transforms, then tells the objects
// which trigger contacts began and ended.
//
// A trigger contact is two colliders that overlap, at least one a trigger and at least one
// on a kinematic or dynamic Rigidbody2D (two shapes that never move never meet), not both
// on the same body. Each object of the pair hears it: every enabled behaviour on it gets
// OnTriggerEnter2D / OnTriggerExit2D with the other collider. Disabling, deactivating or
// destroying a collider ends its contacts at once, while it still exists: the other
// object hears the exit, and so does the collider's own object when only the collider was
// switched off (an object going inactive or being destroyed hears nothing more).
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

class b2Body;
class b2Fixture;
class b2World;

namespace platform {

class Collider2D;
class Rigidbody2D;
class Transform;

class Physics2DWorld : public EngineSystem {
 public:
  struct Pose {
    glm::vec2 position{0.0f};
    float angle = 0;  // radians about Z
    bool operator==(const Pose&) const = default;
  };

  Physics2DWorld();
  ~Physics2DWorld() override;
  Physics2DWorld(const Physics2DWorld&) = delete;
  Physics2DWorld& operator=(const Physics2DWorld&) = delete;

  glm::vec2 gravity() const;
  void SetGravity(glm::vec2 gravity);
  int velocityIterations = 8;
  int positionIterations = 3;

  void FixedStep(Engine& engine, float dt) override;
  void Teardown(Engine& engine) override;

  // Brings Box2D up to date with the objects; every query does this first.
  void SyncTransforms();
  b2World& box2d() { return *m_world; }
  static Collider2D* ColliderOf(const b2Fixture& fixture);
  // A transform's place in the plane: world x, y and the turn of its X axis about Z.
  static Pose ReadPose(const Transform& transform);
  static Pose PoseOf(const b2Body& body);
  static void Place(b2Body& body, const Pose& pose);

  void Register(Collider2D& collider);
  // The collider leaves, its contacts end with their callbacks.
  void Unregister(Collider2D& collider);
  // The same, silently: for a collider that is being freed.
  void Forget(Collider2D& collider);
  void Register(Rigidbody2D& body);
  void Unregister(Rigidbody2D& body);

  // Creation order shared by colliders and bodies, so every run steps them alike.
  static uint64_t NextOrder();

 private:
  struct Contact {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
  };
  using PairKey = std::pair<uint64_t, uint64_t>;

  void AdoptExisting();
  std::map<PairKey, Contact> FindContacts();
  void UpdateContacts();
  void Remove(Collider2D& collider, bool notify);
  void EndContactsOf(const Collider2D& collider, bool notify);
  void Send(const Contact& contact, bool enter, const PairKey* mustStillTouch);

  std::unique_ptr<b2World> m_world;
  std::map<uint64_t, Collider2D*> m_colliders;  // by creation order
  std::map<uint64_t, Rigidbody2D*> m_bodies;
  std::map<PairKey, Contact> m_touching;
  bool m_adopted = false;
  bool m_closed = false;  // the engine is tearing down: no more callbacks
};

}  // namespace platform
