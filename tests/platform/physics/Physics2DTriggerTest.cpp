#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2DWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TestWorld.h"

using platform::BoxCollider2D;
using platform::CircleCollider2D;
using platform::Collider2D;
using platform::GameObject;
using platform::Rigidbody2D;
using platform::RigidbodyType2D;

namespace {

// Writes down every trigger callback its object receives.
class TriggerLog : public platform::Behaviour {
 public:
  std::vector<std::string>* journal = nullptr;
  void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }

 private:
  void Note(const char* what, Collider2D& other) {
    if (journal) journal->push_back(gameObject().name + " " + what + " " + other.gameObject().name);
  }
};

// Switches the other collider off as soon as it is touched.
class SwitchOffOnEnter : public platform::Behaviour {
 public:
  void OnTriggerEnter2D(Collider2D& other) override { other.SetEnabled(false); }
};

class Physics2DTrigger : public ::testing::Test {
 protected:
  Physics2DTrigger() : world(std::make_unique<support::TestWorld>()) {
    world->engine().AddSystem(std::make_shared<platform::Physics2DWorld>());
  }

  GameObject& Listening(const std::string& name, glm::vec3 position) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    go.AddComponent<TriggerLog>().journal = &journal;
    return go;
  }

  // A kinematic scanner with a trigger circle, as the scan minigames carry.
  CircleCollider2D& Scanner(glm::vec3 position) {
    GameObject& go = Listening("Scanner", position);
    go.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
    auto& circle = go.AddComponent<CircleCollider2D>();
    circle.isTrigger = true;
    circle.radius = 0.5f;
    return circle;
  }

  BoxCollider2D& Evidence(glm::vec3 position) {
    GameObject& go = Listening("Evidence", position);
    go.tag = "Evidences";
    return go.AddComponent<BoxCollider2D>();
  }

  void Steps(int n = 2) { world->Step(n, 0.02); }

  std::vector<std::string> Take() { return std::exchange(journal, {}); }

  std::vector<std::string> journal;  // outlives the world
  std::unique_ptr<support::TestWorld> world;
};

}  // namespace

TEST_F(Physics2DTrigger, BothObjectsHearTheContactBeginAndEnd) {
  CircleCollider2D& scanner = Scanner({5, 0, 0});
  Evidence({0, 0, 0});
  Steps();
  EXPECT_TRUE(Take().empty());

  scanner.transform().SetPosition({0.6f, 0, 0});
  Steps();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Scanner enter Evidence", "Evidence enter Scanner"}));
  scanner.transform().SetPosition({0.4f, 0.3f, 0});
  Steps();
  EXPECT_TRUE(Take().empty()) << "moving within the evidence is one contact";

  scanner.transform().SetPosition({-5, 0, 0});
  Steps();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Scanner exit Evidence", "Evidence exit Scanner"}));
}

TEST_F(Physics2DTrigger, CallbacksComeAfterTheStepThatMadeTheContact) {
  CircleCollider2D& scanner = Scanner({5, 0, 0});
  Evidence({0, 0, 0});
  Steps();
  scanner.transform().SetPosition({0, 0, 0});
  world->Step(1, 0.01);  // less than a fixed step: no physics ran
  EXPECT_TRUE(Take().empty());
  world->Step(1, 0.01);
  EXPECT_EQ(Take().size(), 2u);
}

TEST_F(Physics2DTrigger, ShapesThatNeverMoveNeverMeet) {
  // A static trigger zone around static scenery (a tube inside its limit) stays quiet.
  GameObject& limit = Listening("Limit", {0, 0, 0});
  auto& zone = limit.AddComponent<BoxCollider2D>();
  zone.isTrigger = true;
  zone.size = {4, 4};
  Evidence({0, 0, 0});
  Steps();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Physics2DTrigger, SwitchingAColliderOffEndsItsContactsAtOnce) {
  Scanner({0, 0, 0});
  BoxCollider2D& evidence = Evidence({0, 0, 0});
  Steps();
  Take();
  evidence.SetEnabled(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Scanner exit Evidence", "Evidence exit Scanner"}));
  evidence.SetEnabled(true);
  Steps();
  EXPECT_EQ(Take().size(), 2u) << "back on, it is touched again";

  evidence.gameObject().SetActive(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Scanner exit Evidence"})) << "an inactive object hears nothing";
  evidence.gameObject().SetActive(true);
  Steps();
  Take();

  GameObject::Destroy(evidence.gameObject());
  EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Scanner exit Evidence"}));
  Steps();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Physics2DTrigger, AHandlerThatSwitchesTheOtherOffEndsTheContactBeforeItsOtherSideHearsIt) {
  CircleCollider2D& scanner = Scanner({5, 0, 0});
  scanner.gameObject().AddComponent<SwitchOffOnEnter>();
  Evidence({0, 0, 0});
  Steps();
  scanner.transform().SetPosition({0, 0, 0});
  Steps();
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"Scanner enter Evidence", "Scanner exit Evidence", "Evidence exit Scanner"}));
  Steps();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Physics2DTrigger, AFallingDropEntersTheZoneBelow) {
  GameObject& limit = Listening("Limit", {0, -2, 0});
  auto& zone = limit.AddComponent<BoxCollider2D>();
  zone.isTrigger = true;
  zone.size = {4, 1};
  GameObject& drop = Listening("Drop", {0, 0, 0});
  drop.AddComponent<Rigidbody2D>();
  drop.AddComponent<CircleCollider2D>().radius = 0.1f;
  ASSERT_TRUE(world->StepUntil([&] { return !journal.empty(); }, 120, 0.02));
  EXPECT_EQ(Take(), (std::vector<std::string>{"Limit enter Drop", "Drop enter Limit"}));
}

TEST_F(Physics2DTrigger, TheEngineGoingDownCallsNoHandlers) {
  Scanner({0, 0, 0});
  Evidence({0, 0, 0});
  Steps();
  Take();
  world.reset();
  EXPECT_TRUE(journal.empty());
}
