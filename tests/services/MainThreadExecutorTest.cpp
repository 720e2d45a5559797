#include "services/MainThreadExecutor.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "services/ServiceExceptions.h"
#include "support/Recorder.h"
#include "support/TestWorld.h"

using platform::Time;

namespace {

class MainThreadExecutorTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the world, whose teardown may still write to it
  support::TestWorld world;

  // Notes what runs, with the frame it runs in.
  MainThreadExecutor::Action Note(const std::string& what) {
    return [this, what] { journal.push_back(what + "@" + std::to_string(Time::frameCount())); };
  }
};

}  // namespace

TEST_F(MainThreadExecutorTest, QueuedWorkRunsInTheNextFrameInQueueingOrder) {
  world.Step();
  MainThreadExecutor::ExecuteInFrame(Note("a"));
  MainThreadExecutor::ExecuteInFrame(Note("b"));
  EXPECT_TRUE(journal.empty());
  world.Step(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a@2", "b@2"}));
}

TEST_F(MainThreadExecutorTest, WorkQueuedByQueuedWorkWaitsForTheNextFrame) {
  MainThreadExecutor::ExecuteInFrame([this] {
    Note("outer")();
    MainThreadExecutor::ExecuteInFrame(Note("inner"));
  });
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"outer@1"}));
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"outer@1", "inner@2"}));
}

TEST_F(MainThreadExecutorTest, TheFirstQueueingCallMakesAPersistentExecutorObject) {
  EXPECT_FALSE(MainThreadExecutor::instance->get());
  MainThreadExecutor::ExecuteAfterFrame([] {});
  MainThreadExecutor* executor = MainThreadExecutor::instance->get();
  ASSERT_NE(executor, nullptr);
  EXPECT_TRUE(*MainThreadExecutor::alreadyInstantiate);
  EXPECT_EQ(executor->gameObject().name, "MainThreadExecuter");
  EXPECT_EQ(executor->gameObject().scene(), &world.engine().world().persistentScene());
  MainThreadExecutor::ExecuteInPhysicsStep([] {});
  EXPECT_EQ(MainThreadExecutor::instance->get(), executor) << "one executor serves every queue";
}

TEST_F(MainThreadExecutorTest, LateWorkRunsAfterEveryFrameUpdate) {
  MainThreadExecutor::CreateExecutor(true);
  auto& recorder = platform::GameObject::Create("Probe").AddComponent<support::Recorder>();
  world.Step(1, 0.001);  // frames too short for a fixed step, so only the two updates show
  recorder.journal = &journal;
  MainThreadExecutor::ExecuteAfterFrame([this] { journal.push_back("late work"); });
  MainThreadExecutor::ExecuteInFrame([this] { journal.push_back("frame work"); });
  world.Step(1, 0.001);
  EXPECT_EQ(journal, (std::vector<std::string>{"frame work", "Update", "late work", "LateUpdate"}));
}

TEST_F(MainThreadExecutorTest, PhysicsWorkRunsAfterAFixedStepAndOnlyInOne) {
  MainThreadExecutor::CreateExecutor(true);
  auto& recorder = platform::GameObject::Create("Probe").AddComponent<support::Recorder>();
  world.Step(1, 0.001);  // starts the recorder without a fixed step
  recorder.journal = &journal;
  bool inFixedStep = false;
  MainThreadExecutor::ExecuteInPhysicsStep([&] {
    inFixedStep = Time::State().inFixedStep;
    journal.push_back("physics work");
  });
  world.Step(1, 0.01);  // shorter than a fixed step: none runs
  EXPECT_EQ(journal, (std::vector<std::string>{"Update", "LateUpdate"}));
  journal.clear();
  world.Step(1, 0.02);
  EXPECT_EQ(journal, (std::vector<std::string>{"FixedUpdate", "physics work", "Update", "LateUpdate"}));
  EXPECT_TRUE(inFixedStep);
}

TEST_F(MainThreadExecutorTest, WorkFromOtherThreadsRunsOnTheMainThreadInTheNextFrame) {
  MainThreadExecutor::CreateExecutor(true);
  const std::thread::id mainId = std::this_thread::get_id();
  constexpr int kThreads = 4;
  constexpr int kPerThread = 500;
  std::vector<std::vector<int>> seen(kThreads);
  int offMainThread = 0;
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      EXPECT_FALSE(MainThreadExecutor::IsMainThread());
      for (int i = 0; i < kPerThread; ++i) {
        MainThreadExecutor::ExecuteInFrame([&, t, i] {
          if (std::this_thread::get_id() != mainId) ++offMainThread;
          seen[t].push_back(i);
        });
      }
    });
  }
  for (auto& w : workers) w.join();
  world.Step();
  EXPECT_EQ(offMainThread, 0);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread));
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "each thread's work keeps its order";
  }
}

TEST_F(MainThreadExecutorTest, AnotherThreadNeverMakesTheExecutor) {
  MainThreadExecutor::CreateExecutor(true);
  MainThreadExecutor::instance->get()->SetEnabled(false);
  const size_t objects = world.engine().world().objectCount();
  bool ran = false;
  std::thread([&] { MainThreadExecutor::ExecuteInFrame([&] { ran = true; }); }).join();
  EXPECT_EQ(world.engine().world().objectCount(), objects);
  EXPECT_FALSE(MainThreadExecutor::instance->get());
  MainThreadExecutor::ExecuteInFrame([] {});  // the main thread's next call makes a new one
  ASSERT_TRUE(MainThreadExecutor::instance->get());
  world.Step();
  EXPECT_TRUE(ran) << "the waiting work runs on the new executor";
}

TEST_F(MainThreadExecutorTest, AWorkerQueueingBeforeAnyExecutorExistsOnlyQueues) {
  ASSERT_FALSE(MainThreadExecutor::instance->get());
  const size_t objects = world.engine().world().objectCount();
  const std::thread::id mainId = std::this_thread::get_id();
  bool workerTakenForMain = true;
  bool ranOnMain = false;
  std::thread([&] {
    MainThreadExecutor::ExecuteInFrame([&] { ranOnMain = std::this_thread::get_id() == mainId; });
    workerTakenForMain = MainThreadExecutor::IsMainThread();
  }).join();
  EXPECT_FALSE(workerTakenForMain);
  EXPECT_EQ(world.engine().world().objectCount(), objects) << "the worker made no executor";
  EXPECT_FALSE(MainThreadExecutor::instance->get());
  EXPECT_TRUE(MainThreadExecutor::IsMainThread()) << "the thread that started the engine";

  MainThreadExecutor::ExecuteInFrame([] {});  // the game's own first call makes the executor
  world.Step();
  EXPECT_TRUE(ranOnMain);
}

TEST_F(MainThreadExecutorTest, ADisabledExecutorIsReplacedByTheNextQueueingCall) {
  MainThreadExecutor::ExecuteInFrame([] {});
  MainThreadExecutor* first = MainThreadExecutor::instance->get();
  first->SetEnabled(false);
  EXPECT_FALSE(MainThreadExecutor::instance->get());
  MainThreadExecutor::ExecuteInFrame(Note("after"));
  MainThreadExecutor* second = MainThreadExecutor::instance->get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"after@1"}));
}

TEST_F(MainThreadExecutorTest, AnExecutorPlacedInASceneBringsTheSharedOneIntoBeing) {
  auto& placed = platform::GameObject::Create("Placed").AddComponent<MainThreadExecutor>();
  MainThreadExecutor* shared = MainThreadExecutor::instance->get();
  ASSERT_NE(shared, nullptr);
  EXPECT_NE(shared, &placed);
  EXPECT_EQ(shared->gameObject().name, "MainThreadExecuter");
  MainThreadExecutor::ExecuteInFrame(Note("once"));
  world.Step(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"once@1"})) << "two executors never run the same work twice";
}

TEST_F(MainThreadExecutorTest, AMissingActionIsRefusedByName) {
  using Queue = void (*)(MainThreadExecutor::Action);
  for (Queue queue : {&MainThreadExecutor::ExecuteInFrame, &MainThreadExecutor::ExecuteAfterFrame,
                      &MainThreadExecutor::ExecuteInPhysicsStep}) {
    try {
      queue(nullptr);
      ADD_FAILURE() << "an empty action was accepted";
    } catch (const Brannock::Services::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), "action");
    }
  }
}

TEST_F(MainThreadExecutorTest, AFailingActionIsLoggedAndTheOthersStillRun) {
  MainThreadExecutor::ExecuteInFrame([] { throw std::runtime_error("boom"); });
  MainThreadExecutor::ExecuteInFrame(Note("next"));
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"next@1"}));
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "boom"));
}

namespace {
platform::Coroutine TwoFrames(std::vector<int>& frames) {
  frames.push_back(Time::frameCount());
  co_await platform::NextFrame{};
  frames.push_back(Time::frameCount());
}
}  // namespace

TEST_F(MainThreadExecutorTest, ARoutineStartsInTheNextFrameOnTheExecutor) {
  std::vector<int> frames;
  MainThreadExecutor::ExecuteRoutine(TwoFrames(frames));
  EXPECT_TRUE(frames.empty());
  world.Step(3);
  EXPECT_EQ(frames, (std::vector<int>{1, 2}));
  // It belongs to the executor: deactivating the executor's object ends it.
  frames.clear();
  MainThreadExecutor::ExecuteRoutine(TwoFrames(frames));
  world.Step();
  MainThreadExecutor::instance->get()->gameObject().SetActive(false);
  world.Step(2);
  EXPECT_EQ(frames, (std::vector<int>{4}));
}

TEST(MainThreadExecutorOutsideTheGame, QueueingWithoutARunningGameMakesNothing) {
  MainThreadExecutor::CreateExecutor(true);
  EXPECT_FALSE(*MainThreadExecutor::alreadyInstantiate);
  EXPECT_FALSE(MainThreadExecutor::instance->get());
}
