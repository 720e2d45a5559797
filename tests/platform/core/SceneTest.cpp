#include <gtest/gtest.h>

#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StaticState.h"
#include "support/Recorder.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

struct Counter {
  static inline Static<int> created{0};
  static inline Static<Event<int>> onCreated;
};

class Wired : public Behaviour {
 public:
  // set by content
  std::string label;
  std::string seenInAwake;
  void Awake() override { seenInAwake = label; }
};

}  // namespace

TEST(Scenes, SingleLoadReplacesTheSceneAtFrameEndAndKeepsPersistentObjects) {
  support::TestEngine world;
  std::vector<std::string> loaded;
  SceneManager::RegisterScene("Boot", [] { GameObject::Create("BootThing"); });
  SceneManager::RegisterScene("MainScene", [] { GameObject::Create("MainThing"); });
  SceneManager::sceneLoaded->Add([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });
  world.engine().LoadSceneNow(0);
  auto& keeper = GameObject::Create("Keeper");
  Object::DontDestroyOnLoad(keeper);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  SceneManager::LoadScene("MainScene");
  EXPECT_NE(GameObject::Find("BootThing"), nullptr) << "the load waits for the end of the frame";
  world.Step();
  EXPECT_EQ(GameObject::Find("BootThing"), nullptr);
  EXPECT_NE(GameObject::Find("MainThing"), nullptr);
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainScene");
  EXPECT_EQ(loaded, (std::vector<std::string>{"Boot", "MainScene"}));
}

// While a load replaces the scene, one root's OnDestroy destroys another root of the same scene:
// that root goes with the scene, once, and nothing of the next scene goes with it.
TEST(Scenes, ARootDestroyedByAnotherWhileTheSceneUnloadsLeavesTheNextSceneAlone) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports to it
  support::TestEngine world;
  SceneManager::RegisterScene("Crime", [&journal] {
    auto& first = GameObject::Create("First");
    auto& second = GameObject::Create("Second");
    auto& r = first.AddComponent<support::Recorder>();
    r.journal = &journal;
    r.label = "First";
    r.actions["OnDestroy"] = [&second] { Object::Destroy(second); };
    auto& s = second.AddComponent<support::Recorder>();
    s.journal = &journal;
    s.label = "Second";
  });
  SceneManager::RegisterScene("Office", [] {
    for (int i = 0; i < 8; ++i) GameObject::Create("Desk" + std::to_string(i));
  });
  world.engine().LoadSceneNow(0);
  SceneManager::LoadScene("Office");
  world.Step(3);
  std::vector<std::string> destroyed;
  for (auto& j : journal)
    if (j.ends_with("OnDestroy")) destroyed.push_back(j);
  EXPECT_EQ(destroyed, (std::vector<std::string>{"First.OnDestroy", "Second.OnDestroy"}));
  EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), 8u);
}

TEST(Scenes, AsyncLoadTakesAFrameMoreAndReportsDone) {
  support::TestEngine world;
  SceneManager::RegisterScene("Boot", [] {});
  SceneManager::RegisterScene("MainScene", [] { GameObject::Create("MainThing"); });
  world.engine().LoadSceneNow(0);
  auto op = SceneManager::LoadSceneAsync("MainScene");
  world.Step();
  EXPECT_FALSE(op->isDone);
  world.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(GameObject::Find("MainThing"), nullptr);
}

TEST(Scenes, UnknownSceneIsALogLine) {
  support::TestEngine world;
  SceneManager::LoadScene("Nowhere");
  world.Step();
  EXPECT_TRUE(world.logs().Contains(LogLevel::Error, "Nowhere"));
}

TEST(Prefabs, InstantiateRunsTheBuilderBeforeAwake) {
  support::TestEngine world;
  auto prefab = std::make_shared<Prefab>("NewLevel12", [](Transform* parent) -> GameObject& {
    auto& go = GameObject::Create("NewLevel12", parent);
    go.AddComponent<Wired>().label = "wired";
    return go;
  });
  Resources::Register<Prefab>("Levels/NewLevel12", prefab);
  GameObject* made =
      Instantiate(Resources::Load<Prefab>("Levels/NewLevel12"), glm::vec3(1, 2, 0), glm::quat(1, 0, 0, 0));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name, "NewLevel12(Clone)");
  EXPECT_EQ(made->GetComponent<Wired>()->seenInAwake, "wired");
  EXPECT_FLOAT_EQ(made->transform().position().y, 2.0f);
}

TEST(Resources, MissingPathGivesEmptyAndALogLine) {
  support::TestEngine world;
  EXPECT_EQ(Resources::Load<Prefab>("Nope/Missing"), nullptr);
  EXPECT_TRUE(world.logs().Contains("Nope/Missing"));
  int loads = 0;
  Resources::AddLoader<std::string>([&](const std::string& p) -> std::shared_ptr<std::string> {
    ++loads;
    return p.starts_with("txt/") ? std::make_shared<std::string>(p.substr(4)) : nullptr;
  });
  EXPECT_EQ(*Resources::Load<std::string>("txt/hello"), "hello");
  EXPECT_EQ(*Resources::Load<std::string>("txt/hello"), "hello");
  EXPECT_EQ(loads, 1) << "a loaded asset is kept";
}

namespace {
struct Provider {
  virtual ~Provider() = default;
  virtual std::string Name() const = 0;
};
struct Alpha : Provider {
  std::string Name() const override { return "alpha"; }
};
}  // namespace

TEST(ClassRegistry, CreatesByNameAndListsImplementations) {
  support::TestEngine world;
  ClassRegistry::Register<Provider, Alpha>("Qx.Alpha");
  EXPECT_EQ(ClassRegistry::Create<Provider>("Qx.Alpha")->Name(), "alpha");
  EXPECT_EQ(ClassRegistry::Create<Provider>("Qx.Nothing"), nullptr);
  EXPECT_TRUE(world.logs().Contains("Qx.Nothing"));
  auto names = ClassRegistry::Implementations<Provider>();
  EXPECT_NE(std::find(names.begin(), names.end(), "Qx.Alpha"), names.end());
}

// Two tests in a row: the second sees the class-wide state as it was at start.
TEST(StaticState, EngineTeardownResetsClassWideFields_First) {
  {
    support::TestEngine world;
    Counter::created = 5;
    Counter::onCreated->Add([](int) {});
  }
  EXPECT_EQ(*Counter::created, 0);
  EXPECT_TRUE(Counter::onCreated->Empty());
}

TEST(StaticState, EngineTeardownResetsClassWideFields_Second) {
  support::TestEngine world;
  EXPECT_EQ(*Counter::created, 0);
  ++*Counter::created;
  EXPECT_EQ(*Counter::created, 1);
}
