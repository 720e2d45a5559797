#include "platform/physics/Collider2D.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics2DWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {
namespace {

// Shapes thinner than Box2D's tolerance would break its polygon code; they are left out.
constexpr float kThinnest = 0.5f * b2_linearSlop;

float TwiceArea(const std::vector<glm::vec2>& p) {
  float twice = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const glm::vec2& a = p[i];
    const glm::vec2& b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice);
}

bool HasShortEdge(const std::vector<glm::vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    glm::vec2 d = p[(i + 1) % p.size()] - p[i];
    if (d.x * d.x + d.y * d.y < b2_linearSlop * b2_linearSlop) return true;
  }
  return false;
}

class FixtureMaker : public Collider2D::ShapeSink {
 public:
  FixtureMaker(const Collider2D& collider, b2Body& body) : m_collider(collider), m_body(body) {}

  void AddBox(glm::vec2 center, glm::vec2 half) override {
    if (half.x < kThinnest || half.y < kThinnest) return;
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y, {center.x, center.y}, 0.0f);
    Make(box);
  }

  void AddCircle(glm::vec2 center, float radius) override {
    if (!(radius > 0)) return;
    b2CircleShape circle;
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = radius;
    Make(circle);
  }

  void AddConvex(const std::vector<glm::vec2>& points) override {
    if (points.size() > b2_maxPolygonVertices) {
      // Too many corners for one Box2D polygon: a fan of triangles covers the same area.
      for (size_t i = 1; i + 1 < points.size(); ++i) AddConvex({points[0], points[i], points[i + 1]});
      return;
    }
    if (points.size() < 3 || TwiceArea(points) < b2_linearSlop * b2_linearSlop || HasShortEdge(points)) return;
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (size_t i = 0; i < points.size(); ++i) vertices[i].Set(points[i].x, points[i].y);
    b2PolygonShape polygon;
    polygon.Set(vertices, static_cast<int32>(points.size()));
    Make(polygon);
  }

  std::vector<b2Fixture*> fixtures;

 private:
  void Make(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = m_collider.isTrigger;
    def.density = 1.0f;
    def.friction = 0.4f;
    def.restitution = 0.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&m_collider);
    fixtures.push_back(m_body.CreateFixture(&def));
  }

  const Collider2D& m_collider;
  b2Body& m_body;
};

void Grow(glm::vec2& lo, glm::vec2& hi, const b2Vec2& p) {
  lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
  hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
}

}  // namespace

Collider2D::Collider2D() : m_creationOrder(Physics2DWorld::NextOrder()) {}

Collider2D::~Collider2D() {
  if (m_physics) m_physics->Forget(*this);
}

void Collider2D::OnEnable() {
  if (Physics2DWorld* physics = Engine::Find<Physics2DWorld>()) physics->Register(*this);
}

void Collider2D::OnDisable() {
  if (m_physics) m_physics->Unregister(*this);
}

std::vector<b2Fixture*> Collider2D::CreateFixtures(b2Body& body, glm::vec2 scale) const {
  FixtureMaker maker(*this, body);
  BuildShapes(scale, maker);
  return std::move(maker.fixtures);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

Bounds Collider2D::bounds() const {
  if (!m_physics) return {};
  m_physics->SyncTransforms();
  if (m_fixtures.empty()) return {};
  glm::vec2 lo{INFINITY, INFINITY};
  glm::vec2 hi{-INFINITY, -INFINITY};
  for (const b2Fixture* f : m_fixtures) {
    const b2Transform& xf = f->GetBody()->GetTransform();
    const b2Shape* shape = f->GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
      const auto* circle = static_cast<const b2CircleShape*>(shape);
      b2Vec2 c = b2Mul(xf, circle->m_p);
      float r = circle->m_radius;
      Grow(lo, hi, {c.x - r, c.y - r});
      Grow(lo, hi, {c.x + r, c.y + r});
    } else {
      // The outline itself, without the thin skin Box2D keeps around polygons.
      const auto* polygon = static_cast<const b2PolygonShape*>(shape);
      for (int32 i = 0; i < polygon->m_count; ++i) Grow(lo, hi, b2Mul(xf, polygon->m_vertices[i]));
    }
  }
  float z = transform().position().z;
  return Bounds::FromMinMax({lo, z}, {hi, z});
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
  if (!m_physics) return false;
  m_physics->SyncTransforms();
  for (const b2Fixture* f : m_fixtures) {
    if (f->GetBody()->IsEnabled() && f->TestPoint({point.x, point.y})) return true;
  }
  return false;
}

// ---- Kept in step with Box2D by the physics world ----

void Collider2D::SyncInto(b2World& world) {
  Rigidbody2D* rb = GetComponent<Rigidbody2D>();
  if (rb && m_ownBody) DropFixtures(world);  // a body was added: leave the lone one
  // On an object with a body the collider is part of it, and sits out while the body does.
  b2Body* target = rb ? (rb->m_physics == m_physics ? rb->m_body : nullptr) : m_ownBody;
  Physics2DWorld::Pose pose = Physics2DWorld::ReadPose(transform());
  if (!rb && !target) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(pose.position.x, pose.position.y);
    def.angle = pose.angle;
    target = m_ownBody = world.CreateBody(&def);
    m_pose = pose;
  }
  glm::vec3 scale3 = transform().lossyScale();
  glm::vec2 scale{scale3.x, scale3.y};
  std::vector<float> key{scale.x, scale.y, offset.x, offset.y, isTrigger ? 1.0f : 0.0f};
  AppendShapeKey(key);
  if (target != m_body || key != m_shapeKey) {
    if (m_body) {
      for (b2Fixture* f : m_fixtures) m_body->DestroyFixture(f);
    }
    m_fixtures.clear();
    m_body = target;
    if (target) m_fixtures = CreateFixtures(*target, scale);
    m_shapeKey = std::move(key);
  }
  if (m_ownBody && pose != m_pose) {
    Physics2DWorld::Place(*m_ownBody, pose);
    m_pose = pose;
  }
}

void Collider2D::DropFixtures(b2World& world) {
  if (m_body) {
    for (b2Fixture* f : m_fixtures) m_body->DestroyFixture(f);
  }
  m_fixtures.clear();
  m_body = nullptr;
  m_shapeKey.clear();
  if (m_ownBody) world.DestroyBody(m_ownBody);
  m_ownBody = nullptr;
}

void Collider2D::ForgetBody(const b2Body* body) {
  if (m_body != body) return;
  m_fixtures.clear();
  m_body = nullptr;
  m_shapeKey.clear();
}

}  // namespace platform
