#include "services/Singleton.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

class StationManager : public Singleton<StationManager> {};

}  // namespace

TEST(Singleton, TheFirstObjectStaysAndLaterOnesDestroyTheirWholeObject) {
  support::TestWorld world;
  EXPECT_EQ(StationManager::Instance(), nullptr);
  auto& first = platform::GameObject::Create("First").AddComponent<StationManager>();
  EXPECT_EQ(StationManager::Instance(), &first);

  platform::GameObject& second = platform::GameObject::Create("Second");
  platform::GameObject& child = platform::GameObject::Create("Child", &second.transform());
  second.AddComponent<StationManager>();
  platform::Ref<platform::GameObject> secondRef(second), childRef(child);
  world.Step();
  EXPECT_FALSE(secondRef) << "the duplicate's object goes, children included";
  EXPECT_FALSE(childRef);
  EXPECT_EQ(StationManager::Instance(), &first);
}

TEST(Singleton, OnceTheInstanceIsGoneTheNextObjectTakesItsPlace) {
  support::TestWorld world;
  auto& first = platform::GameObject::Create("First").AddComponent<StationManager>();
  platform::Object::Destroy(first.gameObject());
  world.Step();
  EXPECT_EQ(StationManager::Instance(), nullptr);
  auto& next = platform::GameObject::Create("Next").AddComponent<StationManager>();
  EXPECT_EQ(StationManager::Instance(), &next);
}
