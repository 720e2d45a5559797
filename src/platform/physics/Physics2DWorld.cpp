#include "platform/physics/Physics2DWorld.h"

#include <cmath>
#include <exception>
#include <string>

#include <box2d/box2d.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticState.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

Physics2DWorld::Physics2DWorld() : m_world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {}

Physics2DWorld::~Physics2DWorld() {
  // Box2D frees its bodies with the world; the components that outlive it forget them.
  for (auto& [order, c] : m_colliders) {
    c->m_physics = nullptr;
    c->m_ownBody = c->m_body = nullptr;
    c->m_fixtures.clear();
  }
  for (auto& [order, b] : m_bodies) {
    b->m_physics = nullptr;
    b->m_body = nullptr;
  }
}

uint64_t Physics2DWorld::NextOrder() {
  static Static<uint64_t> next{uint64_t{0}};
  return ++next.get();
}

glm::vec2 Physics2DWorld::gravity() const {
  b2Vec2 g = m_world->GetGravity();
  return {g.x, g.y};
}

void Physics2DWorld::SetGravity(glm::vec2 g) { m_world->SetGravity({g.x, g.y}); }

Physics2DWorld::Pose Physics2DWorld::ReadPose(const Transform& transform) {
  glm::vec3 p = transform.position();
  glm::vec3 xAxis = transform.rotation() * glm::vec3(1, 0, 0);
  return {{p.x, p.y}, std::atan2(xAxis.y, xAxis.x)};
}

Physics2DWorld::Pose Physics2DWorld::PoseOf(const b2Body& body) {
  b2Vec2 p = body.GetPosition();
  return {{p.x, p.y}, body.GetAngle()};
}

void Physics2DWorld::Place(b2Body& body, const Pose& pose) {
  body.SetTransform({pose.position.x, pose.position.y}, pose.angle);
}

Collider2D* Physics2DWorld::ColliderOf(const b2Fixture& fixture) {
  // Box2D only hands out its user data through a non-const accessor; nothing is changed.
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

// ---- Registration ----

void Physics2DWorld::Register(Collider2D& collider) {
  if (collider.m_physics == this) return;
  collider.m_physics = this;
  m_colliders[collider.creationOrder()] = &collider;
}

void Physics2DWorld::Unregister(Collider2D& collider) { Remove(collider, true); }
void Physics2DWorld::Forget(Collider2D& collider) { Remove(collider, false); }

void Physics2DWorld::Remove(Collider2D& collider, bool notify) {
  if (collider.m_physics != this) return;
  collider.DropFixtures(*m_world);
  m_colliders.erase(collider.creationOrder());
  collider.m_physics = nullptr;
  EndContactsOf(collider, notify && !m_closed);
}

void Physics2DWorld::Register(Rigidbody2D& body) {
  if (body.m_physics == this) return;
  body.m_physics = this;
  m_bodies[body.m_order] = &body;
}

void Physics2DWorld::Unregister(Rigidbody2D& body) {
  if (body.m_physics != this) return;
  // Box2D takes the fixtures with the body. The colliders sit out until the body comes
  // back, and their contacts end at the next step.
  for (auto& [order, c] : m_colliders) c->ForgetBody(body.m_body);
  body.DestroyBody(*m_world);
  m_bodies.erase(body.m_order);
  body.m_physics = nullptr;
}

void Physics2DWorld::AdoptExisting() {
  // Colliders enabled before this system was added to the engine join now.
  m_adopted = true;
  Engine* engine = Engine::TryGet();
  if (!engine) return;
  engine->world().ForEachObject(
      [this](GameObject& object) {
        for (Rigidbody2D* b : object.GetComponents<Rigidbody2D>()) {
          if (b->isActiveAndEnabled()) Register(*b);
        }
        for (Collider2D* c : object.GetComponents<Collider2D>()) {
          if (c->isActiveAndEnabled()) Register(*c);
        }
      },
      false);
}

// ---- Keeping Box2D in step with the objects ----

void Physics2DWorld::SyncTransforms() {
  if (!m_adopted) AdoptExisting();
  for (auto& [order, b] : m_bodies) b->SyncInto(*m_world);
  for (auto& [order, c] : m_colliders) c->SyncInto(*m_world);
}

// ---- The step ----

void Physics2DWorld::FixedStep(Engine& /*engine*/, float dt) {
  SyncTransforms();
  for (auto& [order, b] : m_bodies) b->ApplyPendingMoves();
  m_world->Step(dt, velocityIterations, positionIterations);
  for (auto& [order, b] : m_bodies) b->WriteBack();
  UpdateContacts();
}

void Physics2DWorld::Teardown(Engine& /*engine*/) { m_closed = true; }

// ---- Trigger contacts ----

namespace {

// Both colliders take part, on different bodies, and at least one body can move.
bool CanTouch(const b2Fixture& a, const b2Fixture& b) {
  const b2Body* ba = a.GetBody();
  const b2Body* bb = b.GetBody();
  return ba != bb && ba->IsEnabled() && bb->IsEnabled() &&
         (ba->GetType() != b2_staticBody || bb->GetType() != b2_staticBody);
}

class OverlapCollector : public b2QueryCallback {
 public:
  explicit OverlapCollector(const b2Fixture& trigger) : m_trigger(trigger) {}
  bool ReportFixture(b2Fixture* other) override {
    if (Physics2DWorld::ColliderOf(*other) != Physics2DWorld::ColliderOf(m_trigger) && CanTouch(m_trigger, *other) &&
        b2TestOverlap(m_trigger.GetShape(), 0, other->GetShape(), 0, m_trigger.GetBody()->GetTransform(),
                      other->GetBody()->GetTransform())) {
      found.push_back(Physics2DWorld::ColliderOf(*other));
    }
    return true;
  }
  std::vector<Collider2D*> found;

 private:
  const b2Fixture& m_trigger;
};

void Deliver(Collider2D& self, Collider2D& other, bool enter) {
  // Every enabled behaviour of the object hears it; the list is taken first, since a
  // handler may add or remove components.
  std::vector<Ref<Behaviour>> listeners;
  for (Behaviour* b : self.gameObject().GetComponents<Behaviour>()) listeners.emplace_back(b);
  Ref<Collider2D> otherRef(other);
  for (const Ref<Behaviour>& listener : listeners) {
    Behaviour* b = listener.get();
    if (!b || !b->isActiveAndEnabled() || !otherRef) continue;
    try {
      if (enter)
        b->OnTriggerEnter2D(other);
      else
        b->OnTriggerExit2D(other);
    } catch (const std::exception& e) {
      Log::Error(std::string(enter ? "OnTriggerEnter2D: " : "OnTriggerExit2D: ") + e.what());
    }
  }
}

}  // namespace

std::map<Physics2DWorld::PairKey, Physics2DWorld::Contact> Physics2DWorld::FindContacts() {
  std::map<PairKey, Contact> found;
  for (auto& [order, trigger] : m_colliders) {
    if (!trigger->isTrigger) continue;
    for (b2Fixture* f : trigger->fixtures()) {
      if (!f->GetBody()->IsEnabled()) continue;
      OverlapCollector collector(*f);
      m_world->QueryAABB(&collector, f->GetAABB(0));
      for (Collider2D* other : collector.found) {
        uint64_t o = other->creationOrder();
        PairKey key = order < o ? PairKey{order, o} : PairKey{o, order};
        found.try_emplace(key, Contact{Ref<Collider2D>(trigger), Ref<Collider2D>(other)});
      }
    }
  }
  return found;
}

void Physics2DWorld::UpdateContacts() {
  std::map<PairKey, Contact> now = FindContacts();
  std::vector<std::pair<PairKey, Contact>> ended, begun;
  for (auto& [key, contact] : m_touching) {
    if (!now.count(key)) ended.emplace_back(key, contact);
  }
  for (auto& [key, contact] : now) {
    if (!m_touching.count(key)) begun.emplace_back(key, contact);
  }
  // Handlers may switch colliders off, which ends their contacts on the spot: each
  // contact is taken out (or put in) before its callbacks and skipped once it is gone.
  for (auto& [key, contact] : ended) {
    if (m_touching.erase(key) == 0) continue;
    Send(contact, false, nullptr);
  }
  for (auto& [key, contact] : begun) {
    Collider2D* a = contact.a.get();
    Collider2D* b = contact.b.get();
    if (!a || !b || a->m_physics != this || b->m_physics != this) continue;
    m_touching.emplace(key, contact);
    Send(contact, true, &key);
  }
}

void Physics2DWorld::EndContactsOf(const Collider2D& collider, bool notify) {
  std::vector<Contact> ended;
  for (auto it = m_touching.begin(); it != m_touching.end();) {
    if (it->second.a.get() == &collider || it->second.b.get() == &collider) {
      ended.push_back(it->second);
      it = m_touching.erase(it);
    } else {
      ++it;
    }
  }
  if (!notify) return;
  // A collider switched off on its own still has a live object around it; one that goes
  // with its object (deactivated or destroyed) leaves an object that hears nothing more.
  bool ownSideHears = !collider.enabled();
  for (const Contact& contact : ended) {
    Collider2D* a = contact.a.get();
    Collider2D* b = contact.b.get();
    if (!a || !b) continue;
    if (a != &collider || ownSideHears) Deliver(*a, *b, false);
    if (b != &collider || ownSideHears) Deliver(*b, *a, false);
  }
}

void Physics2DWorld::Send(const Contact& contact, bool enter, const PairKey* mustStillTouch) {
  if (Collider2D* a = contact.a.get()) {
    if (Collider2D* b = contact.b.get()) Deliver(*a, *b, enter);
  }
  if (mustStillTouch && !m_touching.count(*mustStillTouch)) return;  // ended by the first side
  if (Collider2D* b = contact.b.get()) {
    if (Collider2D* a = contact.a.get()) Deliver(*b, *a, enter);
  }
}

}  // namespace platform
