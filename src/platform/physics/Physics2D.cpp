#include "platform/physics/Physics2D.h"
#include "platform/core/Engine.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics2DWorld.h"

namespace platform {
namespace {

// A ray this long reaches past anything the game places.
constexpr float kLongestRay = 1.0e5f;

bool Wanted(const Collider2D& c, int32_t layerMask) { return LayerMask(layerMask).Contains(c.gameObject().layer); }

// Topmost first: nearest the camera, then the one created last.
bool Above(const Collider2D* a, const Collider2D* b) {
  float za = a->transform().position().z;
  float zb = b->transform().position().z;
  if (za != zb) return za < zb;
  return a->creationOrder() > b->creationOrder();
}

class PointCollector : public b2QueryCallback {
 public:
  PointCollector(b2Vec2 point, int32_t layerMask) : m_point(point), m_mask(layerMask) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = Physics2DWorld::ColliderOf(*fixture);
    if (Wanted(*c, m_mask) && fixture->TestPoint(m_point) && std::find(found.begin(), found.end(), c) == found.end())
      found.push_back(c);
    return true;
  }
  std::vector<Collider2D*> found;

 private:
  b2Vec2 m_point;
  int32_t m_mask;
};

class ClosestCollector : public b2RayCastCallback {
 public:
  explicit ClosestCollector(int32_t layerMask) : m_mask(layerMask) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = Physics2DWorld::ColliderOf(*fixture);
    if (!Wanted(*c, m_mask)) return -1.0f;  // look past it
    hit = c;
    this->point = {point.x, point.y};
    this->normal = {normal.x, normal.y};
    this->fraction = fraction;
    return fraction;  // only nearer hits from here on
  }
  Collider2D* hit = nullptr;
  glm::vec2 point{0.0f};
  glm::vec2 normal{0.0f};
  float fraction = 0;

 private:
  int32_t m_mask;
};

RaycastHit2D HitOf(Collider2D& c, glm::vec2 point, glm::vec2 normal, float distance, float fraction) {
  RaycastHit2D hit;
  hit.collider = &c;
  hit.transform = &c.transform();
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  hit.fraction = fraction;
  return hit;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(glm::vec2 point, int32_t layerMask) {
  Physics2DWorld* physics = Engine::Find<Physics2DWorld>();
  if (!physics) return {};
  physics->SyncTransforms();
  b2Vec2 p(point.x, point.y);
  PointCollector collector(p, layerMask);
  b2AABB box;
  box.lowerBound = p;
  box.upperBound = p;
  physics->box2d().QueryAABB(&collector, box);
  std::stable_sort(collector.found.begin(), collector.found.end(), Above);
  return std::move(collector.found);
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, int32_t layerMask) {
  std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int32_t layerMask) {
  if (Collider2D* under = OverlapPoint(origin, layerMask)) return HitOf(*under, origin, glm::vec2(0.0f), 0.0f, 0.0f);
  float length = std::min(distance, kLongestRay);
  float dirLength = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  Physics2DWorld* physics = Engine::Find<Physics2DWorld>();
  if (!physics || !(dirLength > 1e-6f) || !(length > 0)) return {};
  glm::vec2 end = origin + direction / dirLength * length;
  ClosestCollector collector(layerMask);
  physics->box2d().RayCast(&collector, {origin.x, origin.y}, {end.x, end.y});
  if (!collector.hit) return {};
  return HitOf(*collector.hit, collector.point, collector.normal, collector.fraction * length, collector.fraction);
}

glm::vec2 Physics2D::gravity() {
  Physics2DWorld* physics = Engine::Find<Physics2DWorld>();
  return physics ? physics->gravity() : glm::vec2(0.0f, -9.81f);
}

void Physics2D::SetGravity(glm::vec2 g) {
  if (Physics2DWorld* physics = Engine::Find<Physics2DWorld>())
    physics->SetGravity(g);
  else
    Log::Warning("Physics2D gravity set with no 2D physics world running");
}

}  // namespace platform
