#pragma once
// Puts its object's 2D colliders under the 2D physics as one body: static (never moves),
// kinematic (moved by the game or by its velocity, pushed by nothing) or dynamic (falls
// under gravity and collides). `simulated` off takes the body and its colliders out of the
// physics, queries included; so does disabling the component.
#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/physics/Physics2DWorld.h"

class b2Body;
class b2World;

namespace platform {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Behaviour {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  // set by content
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 1.0f;
  bool simulated = true;
  bool freezeRotation = false;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  // World units per second.
  glm::vec2 velocity() const;
  void SetVelocity(glm::vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // Where the physics has the body (world x, y; rotation in degrees about Z).
  glm::vec2 position() const;
  float rotation() const;

  // Puts the body there at the next physics step, before the simulation runs.
  void MovePosition(glm::vec2 position);
  void MoveRotation(float degrees);
  // A force at the centre of mass for the next physics step (dynamic bodies only).
  void AddForce(glm::vec2 force);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2DWorld;
  friend class Collider2D;
  // Makes the Box2D body or brings it up to date with the component and the transform.
  void SyncInto(b2World& world);
  void ApplyPendingMoves();
  // After a step: the transform takes the body's new place.
  void WriteBack();
  void DestroyBody(b2World& world);

  Physics2DWorld* m_physics = nullptr;   // set while registered
  b2Body* m_body = nullptr;              // made by the physics at its next step or query
  Physics2DWorld::Pose m_transformPose;  // the transform as last seen
  Physics2DWorld::Pose m_bodyPose;       // the body as last left
  uint64_t m_order = 0;
  glm::vec2 m_velocity{0.0f};  // kept here until the body exists
  float m_angularVelocity = 0;
  std::optional<glm::vec2> m_movePosition;
  std::optional<float> m_moveRotation;
  glm::vec2 m_force{0.0f};
};

}  // namespace platform
