#include "services/ComponentSingleton.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "support/TestWorld.h"

using platform::LogLevel;

namespace {

// The platform side of a test manager, as the publisher's managers have one per platform.
class IProbe {
 public:
  virtual ~IProbe() = default;
  virtual void init() = 0;
};

int initCalls = 0;

class ProbeAndroid : public IProbe {
 public:
  void init() override { ++initCalls; }
};

class ProbeManager : public Qx::Extend::ComponentSingleton<ProbeManager, IProbe> {};
// No implementation is registered for this one.
class OrphanManager : public Qx::Extend::ComponentSingleton<OrphanManager, IProbe> {};

class ComponentSingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    initCalls = 0;
    platform::ClassRegistry::Register<IProbe, ProbeAndroid>("Qx.ProbeAndroid");
  }
  support::TestWorld world;
};

}  // namespace

TEST_F(ComponentSingletonTest, FirstUseCreatesTheManagerWithItsPlatformImplementation) {
  ProbeManager* manager = ProbeManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(world.logs().Contains(LogLevel::Info, "Instance Name: ProbeManager"));
  EXPECT_EQ(manager->gameObject().name, "ProbeManager");
  EXPECT_EQ(manager->gameObject().scene(), &world.engine().world().persistentScene());
  EXPECT_EQ(manager->mTag, "Probe");
  EXPECT_NE(std::dynamic_pointer_cast<ProbeAndroid>(manager->mInterface), nullptr);
  EXPECT_EQ(initCalls, 1);
  EXPECT_EQ(ProbeManager::Instance(), manager);
  EXPECT_EQ(initCalls, 1);
}

TEST_F(ComponentSingletonTest, AnObjectWithTheClassNameIsReused) {
  platform::GameObject& existing = platform::GameObject::Create("ProbeManager");
  ProbeManager* manager = ProbeManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(&manager->gameObject(), &existing);
}

TEST_F(ComponentSingletonTest, APlacedManagerIsTakenAsItIs) {
  auto& placed = platform::GameObject::Create("Ads").AddComponent<ProbeManager>();
  EXPECT_EQ(ProbeManager::Instance(), &placed);
  EXPECT_EQ(initCalls, 0);
  EXPECT_FALSE(world.logs().Contains("Instance Name"));
}

TEST_F(ComponentSingletonTest, TwoPlacedManagersLogAnError) {
  auto& first = platform::GameObject::Create("A").AddComponent<ProbeManager>();
  platform::GameObject::Create("B").AddComponent<ProbeManager>();
  EXPECT_EQ(ProbeManager::Instance(), &first);
  EXPECT_TRUE(world.logs().Contains(LogLevel::Error, "More than 1!"));
}

TEST_F(ComponentSingletonTest, OnceDestroyedItAnswersNothing) {
  ProbeManager* manager = ProbeManager::Instance();
  ASSERT_NE(manager, nullptr);
  platform::Object::Destroy(manager->gameObject());
  world.Step();
  EXPECT_EQ(ProbeManager::Instance(), nullptr);
}

TEST_F(ComponentSingletonTest, AMissingImplementationLeavesTheInterfaceEmpty) {
  OrphanManager* manager = OrphanManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->mTag, "Orphan");
  EXPECT_EQ(manager->mInterface, nullptr);
  EXPECT_TRUE(world.logs().Contains(LogLevel::Error, "Qx.OrphanAndroid"));
  EXPECT_EQ(manager->gameObject().scene(), &world.engine().world().persistentScene());
}
