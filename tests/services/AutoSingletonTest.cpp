#include "services/AutoSingleton.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "support/TestWorld.h"

using platform::LogLevel;

namespace {

class Experiments : public AutoSingleton<Experiments> {};

class AutoSingletonTest : public ::testing::Test {
 protected:
  support::TestWorld world;
  platform::Scene& persistent() { return world.engine().world().persistentScene(); }
};

}  // namespace

TEST_F(AutoSingletonTest, WithNoneInTheSceneOneIsCreatedAndKept) {
  Experiments* made = Experiments::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name, "~Experiments");
  EXPECT_EQ(made->gameObject().scene(), &persistent());
  EXPECT_TRUE(world.logs().Contains(LogLevel::Info, "'~Experiments' was created and kept across scene loads"));
  world.logs().Clear();
  EXPECT_EQ(Experiments::Instance(), made);
  EXPECT_TRUE(world.logs().Lines().empty()) << "only the first access looks and logs";
}

TEST_F(AutoSingletonTest, TheOnePlacedInTheSceneIsTaken) {
  auto& placed = platform::GameObject::Create("AB Tests").AddComponent<Experiments>();
  EXPECT_EQ(Experiments::Instance(), &placed);
  EXPECT_TRUE(world.logs().Contains(LogLevel::Info, "already created: AB Tests"));
  EXPECT_EQ(placed.gameObject().scene(), &world.engine().world().activeScene()) << "a placed one stays in its scene";
}

TEST_F(AutoSingletonTest, TwoInTheSceneLogAnErrorAndTheFirstIsAnswered) {
  auto& first = platform::GameObject::Create("A").AddComponent<Experiments>();
  platform::GameObject::Create("B").AddComponent<Experiments>();
  EXPECT_EQ(Experiments::Instance(), &first);
  EXPECT_TRUE(world.logs().Contains(LogLevel::Error, "there should never be more than one singleton of Experiments"));
}

TEST_F(AutoSingletonTest, AfterQuittingNothingIsAnsweredAndEachCallWarns) {
  ASSERT_NE(Experiments::Instance(), nullptr);
  world.engine().Quit();
  world.logs().Clear();
  EXPECT_EQ(Experiments::Instance(), nullptr);
  EXPECT_EQ(Experiments::Instance(), nullptr);
  EXPECT_EQ(world.logs().Count("the instance of Experiments was already destroyed on application quit"), 2);
}

TEST_F(AutoSingletonTest, DestroyingTheKeptObjectCountsAsQuittingButASceneOneDoesNot) {
  auto& placed = platform::GameObject::Create("Placed").AddComponent<Experiments>();
  ASSERT_EQ(Experiments::Instance(), &placed);
  platform::Object::Destroy(placed.gameObject());
  world.Step();
  Experiments* made = Experiments::Instance();
  ASSERT_NE(made, nullptr) << "a scene object going away is not the game quitting";
  EXPECT_EQ(made->gameObject().name, "~Experiments");

  platform::Object::Destroy(made->gameObject());
  world.Step();
  EXPECT_EQ(Experiments::Instance(), nullptr);
}
