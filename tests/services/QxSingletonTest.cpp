/*
 * Pins down how a singleton comes into being: made on first use, initialised once, made again
 * after Dispose, and refused when the class lacks a hidden default constructor that the creator
 * can reach. Small classes with different constructors stand for the accepted and refused shapes,
 * and the tests go through Instance() alone to create them.
 */
#include "services/QxSingleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "services/SingletonCreator.h"
#include "support/TestWorld.h"

namespace {

// Shared by the tests of this process, so a test that counts sets it back to zero first.
int initCalls = 0;

// As a plain singleton should be: its constructor is the creator's alone.
class Bridge : public Qx::Extend::Singleton<Bridge> {
  friend class Qx::Extend::SingletonCreator;
  Bridge() = default;

 public:
  void OnSingletonInit() override { ++initCalls; }
};

// Anyone could make another one.
class OpenBridge : public Qx::Extend::Singleton<OpenBridge> {
 public:
  OpenBridge() = default;
};

// Hidden constructor, but the creator is not let in.
class SealedBridge : public Qx::Extend::Singleton<SealedBridge> {
  SealedBridge() = default;
};

// Only a constructor with a parameter.
class ArgumentBridge : public Qx::Extend::Singleton<ArgumentBridge> {
  friend class Qx::Extend::SingletonCreator;
  explicit ArgumentBridge(int) {}
};

// Gives the message of a failed creation, or an empty string when creation succeeds; exceptions of
// other kinds pass through to the test.
template <class T>
std::string CreationError() {
  try {
    T::Instance();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(QxSingleton, IsMadeOnceAndInitialisedOnce) {
  support::TestWorld world;
  initCalls = 0;
  auto first = Bridge::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Bridge::Instance(), first);
  EXPECT_EQ(initCalls, 1);
}

TEST(QxSingleton, DisposeLetsTheNextUseMakeAFreshOne) {
  support::TestWorld world;
  initCalls = 0;
  auto first = Bridge::Instance();
  first->Dispose();
  auto second = Bridge::Instance();
  EXPECT_NE(second, first);
  EXPECT_EQ(initCalls, 2);
}

TEST(QxSingleton, WithoutAConstructorOnlyTheCreatorCanReachCreationFails) {
  support::TestWorld world;
  // The message ends in the bare class name, without the unnamed namespace around it.
  EXPECT_EQ(CreationError<OpenBridge>(), "Non-Public Constructor() not found! in OpenBridge");
  EXPECT_EQ(CreationError<SealedBridge>(), "Non-Public Constructor() not found! in SealedBridge");
  EXPECT_EQ(CreationError<ArgumentBridge>(), "Non-Public Constructor() not found! in ArgumentBridge");
}
