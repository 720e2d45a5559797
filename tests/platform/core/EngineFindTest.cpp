#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "support/TestEngine.h"

namespace {

using platform::Engine;

struct Pump : platform::EngineSystem {};
struct Service {};

TEST(EngineFind, AnswersTheRunningEnginesSystem) {
  support::TestEngine run;
  EXPECT_EQ(Engine::Find<Pump>(), nullptr);
  Pump& pump = run.engine().AddSystem(std::make_shared<Pump>());
  EXPECT_EQ(Engine::Find<Pump>(), &pump);
}

TEST(EngineFind, ASystemOfTheEngineComesBeforeWhatWasProvided) {
  support::TestEngine run;
  Pump provided;
  Engine::Provide<Pump>(&provided);
  EXPECT_EQ(Engine::Find<Pump>(), &provided);
  Pump& pump = run.engine().AddSystem(std::make_shared<Pump>());
  EXPECT_EQ(Engine::Find<Pump>(), &pump);
}

TEST(EngineFind, AProvidedServiceIsFoundUntilTakenBackOrTheEngineGoes) {
  Service service;
  Engine::Provide<Service>(&service);
  EXPECT_EQ(Engine::Find<Service>(), &service) << "a host provides its services before the engine starts";
  Engine::Provide<Service>(nullptr);
  EXPECT_EQ(Engine::Find<Service>(), nullptr);
  {
    support::TestEngine run;
    Engine::Provide<Service>(&service);
    EXPECT_EQ(Engine::Find<Service>(), &service);
  }
  EXPECT_EQ(Engine::Find<Service>(), nullptr) << "tearing the engine down forgets what was provided";
}

}  // namespace
