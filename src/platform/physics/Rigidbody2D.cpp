#include "platform/physics/Rigidbody2D.h"
#include "platform/core/Engine.h"

#include <box2d/box2d.h>

#include <glm/trigonometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics2DWorld.h"

namespace platform {
namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::Rigidbody2D() : m_order(Physics2DWorld::NextOrder()) {}

Rigidbody2D::~Rigidbody2D() {
  if (m_physics) m_physics->Unregister(*this);
}

void Rigidbody2D::OnEnable() {
  if (Physics2DWorld* physics = Engine::Find<Physics2DWorld>()) physics->Register(*this);
}

void Rigidbody2D::OnDisable() {
  if (m_physics) m_physics->Unregister(*this);
}

glm::vec2 Rigidbody2D::velocity() const {
  if (!m_body) return m_velocity;
  b2Vec2 v = m_body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(glm::vec2 v) {
  m_velocity = v;
  if (m_body) m_body->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
  return m_body ? glm::degrees(m_body->GetAngularVelocity()) : m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  m_angularVelocity = degreesPerSecond;
  if (m_body) m_body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

glm::vec2 Rigidbody2D::position() const {
  if (!m_body) {
    glm::vec3 p = transform().position();
    return {p.x, p.y};
  }
  b2Vec2 p = m_body->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  if (!m_body) return glm::degrees(Physics2DWorld::ReadPose(transform()).angle);
  return glm::degrees(m_body->GetAngle());
}

void Rigidbody2D::MovePosition(glm::vec2 p) { m_movePosition = p; }
void Rigidbody2D::MoveRotation(float degrees) { m_moveRotation = degrees; }
void Rigidbody2D::AddForce(glm::vec2 force) { m_force += force; }

// ---- Kept in step with Box2D by the physics world ----

void Rigidbody2D::SyncInto(b2World& world) {
  Physics2DWorld::Pose pose = Physics2DWorld::ReadPose(transform());
  if (!m_body) {
    b2BodyDef def;
    def.type = ToBox2D(bodyType);
    def.position.Set(pose.position.x, pose.position.y);
    def.angle = pose.angle;
    def.linearVelocity.Set(m_velocity.x, m_velocity.y);
    def.angularVelocity = glm::radians(m_angularVelocity);
    m_body = world.CreateBody(&def);
    m_transformPose = m_bodyPose = pose;
  } else if (pose != m_transformPose) {
    // The game moved the object: the body goes with it.
    Physics2DWorld::Place(*m_body, pose);
    m_body->SetAwake(true);
    m_transformPose = pose;
    m_bodyPose = Physics2DWorld::PoseOf(*m_body);
  }
  m_body->SetType(ToBox2D(bodyType));
  m_body->SetGravityScale(gravityScale);
  m_body->SetFixedRotation(freezeRotation);
  m_body->SetEnabled(simulated);
}

void Rigidbody2D::ApplyPendingMoves() {
  if (!m_body) return;
  if (m_movePosition || m_moveRotation) {
    Physics2DWorld::Pose now = Physics2DWorld::PoseOf(*m_body);
    glm::vec2 p = m_movePosition.value_or(now.position);
    float angle = m_moveRotation ? glm::radians(*m_moveRotation) : now.angle;
    Physics2DWorld::Place(*m_body, {p, angle});
    m_body->SetAwake(true);
    m_movePosition.reset();
    m_moveRotation.reset();
  }
  if (m_force != glm::vec2(0.0f)) {
    m_body->ApplyForceToCenter({m_force.x, m_force.y}, true);
    m_force = glm::vec2(0.0f);
  }
}

void Rigidbody2D::WriteBack() {
  if (!m_body || m_body->GetType() == b2_staticBody) return;
  Physics2DWorld::Pose now = Physics2DWorld::PoseOf(*m_body);
  if (now == m_bodyPose) return;
  Transform& t = transform();
  t.SetPosition({now.position, t.position().z});
  float turn = now.angle - m_bodyPose.angle;
  // Only the turn about Z is the physics' business; any tilt of the object stays.
  if (turn != 0) t.SetRotation(glm::angleAxis(turn, glm::vec3(0, 0, 1)) * t.rotation());
  m_bodyPose = now;
  // What the transform reads back, so rounding alone never counts as a move by the game.
  m_transformPose = Physics2DWorld::ReadPose(t);
}

void Rigidbody2D::DestroyBody(b2World& world) {
  if (!m_body) return;
  m_velocity = velocity();
  m_angularVelocity = angularVelocity();
  world.DestroyBody(m_body);
  m_body = nullptr;
}

}  // namespace platform
