#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/Recorder.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

class Runner : public Behaviour {};

struct Trace {
  std::vector<int> frames;
  void Mark() { frames.push_back(Time::frameCount()); }
};

Coroutine WaitGame(Trace& t, double s) {
  co_await WaitForSeconds{s};
  t.Mark();
}

Coroutine WaitReal(Trace& t, double s) {
  co_await WaitForSecondsRealtime{s};
  t.Mark();
}

Coroutine Frames(Trace& t) {
  t.Mark();
  co_await NextFrame{};
  t.Mark();
  co_await WaitForFrames{3};
  t.Mark();
}

Coroutine Until(Trace& t, const bool& flag) {
  co_await WaitUntil{[&flag] { return flag; }};
  t.Mark();
}

Coroutine Inner(Trace& t) {
  t.frames.push_back(-1);
  co_await NextFrame{};
  t.frames.push_back(-2);
}

Coroutine Outer(Trace& t) {
  co_await Inner(t);
  t.Mark();
}

Coroutine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame{};
  }
}

// Reads a field of its owner every frame, as a fade or a countdown would.
Coroutine ReadLabel(const support::Recorder& owner, std::vector<std::string>& reads) {
  for (;;) {
    reads.push_back(owner.label);
    co_await NextFrame{};
  }
}

Runner& MakeRunner() { return GameObject::Create("Runner").AddComponent<Runner>(); }

}  // namespace

TEST(Coroutines, GameTimeWaitsStandStillAtTimeScaleZero) {
  support::TestEngine world;
  Trace t;
  auto& r = MakeRunner();
  r.StartCoroutine(WaitGame(t, 1.0));
  Time::SetTimeScale(0);
  world.StepSeconds(5);
  EXPECT_TRUE(t.frames.empty());
  Time::SetTimeScale(1);
  world.StepSeconds(0.9);
  EXPECT_TRUE(t.frames.empty());
  world.StepSeconds(0.2);
  EXPECT_EQ(t.frames.size(), 1u);
}

TEST(Coroutines, RealTimeWaitsIgnoreTimeScale) {
  support::TestEngine world;
  Trace t;
  auto& r = MakeRunner();
  r.StartCoroutine(WaitReal(t, 1.0));
  Time::SetTimeScale(0);
  world.StepSeconds(1.05);
  EXPECT_EQ(t.frames.size(), 1u);
}

TEST(Coroutines, FrameWaitsCountFrames) {
  support::TestEngine world;
  Trace t;
  world.Step();
  auto& r = MakeRunner();
  r.StartCoroutine(Frames(t));  // runs at once until its first wait, in frame 1
  world.Step(5);
  EXPECT_EQ(t.frames, (std::vector<int>{1, 2, 5}));
}

TEST(Coroutines, ConditionIsCheckedOncePerFrame) {
  support::TestEngine world;
  Trace t;
  bool flag = false;
  auto& r = MakeRunner();
  r.StartCoroutine(Until(t, flag));
  world.Step(3);
  EXPECT_TRUE(t.frames.empty());
  flag = true;
  world.Step();
  EXPECT_EQ(t.frames, (std::vector<int>{4}));
}

TEST(Coroutines, AwaitingAnotherSequenceRunsItToItsEnd) {
  support::TestEngine world;
  Trace t;
  auto& r = MakeRunner();
  r.StartCoroutine(Outer(t));
  EXPECT_EQ(t.frames, (std::vector<int>{-1}));
  world.Step();
  EXPECT_EQ(t.frames, (std::vector<int>{-1, -2, 1}));
}

TEST(Coroutines, EndWithTheirOwnerButNotWhenOnlyDisabled) {
  support::TestEngine world;
  int ticks = 0;
  auto& r = MakeRunner();
  r.StartCoroutine(Forever(ticks));
  world.Step(2);
  EXPECT_EQ(ticks, 3);
  r.SetEnabled(false);
  world.Step(2);
  EXPECT_EQ(ticks, 5) << "disabling a behaviour keeps its sequences";
  r.gameObject().SetActive(false);
  world.Step(2);
  EXPECT_EQ(ticks, 5) << "deactivating ends them";
  r.gameObject().SetActive(true);
  r.SetEnabled(true);
  auto handle = r.StartCoroutine(Forever(ticks));
  EXPECT_TRUE(handle.IsRunning());
  Object::Destroy(r.gameObject());
  world.Step(3);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(world.engine().coroutines().RunningCount(), 0u);
}

TEST(Coroutines, StopCoroutineEndsOnlyThatOne) {
  support::TestEngine world;
  int a = 0, b = 0;
  auto& r = MakeRunner();
  auto ha = r.StartCoroutine(Forever(a));
  r.StartCoroutine(Forever(b));
  r.StopCoroutine(ha);
  world.Step(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  r.StopAllCoroutines();
  world.Step();
  EXPECT_EQ(b, 3);
}

TEST(Coroutines, StartingOnAnInactiveObjectIsRefusedWithALogLine) {
  support::TestEngine world;
  int ticks = 0;
  auto& r = MakeRunner();
  r.gameObject().SetActive(false);
  auto h = r.StartCoroutine(Forever(ticks));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(world.logs().Contains(LogLevel::Error, "inactive"));
}

// A behaviour that is going (its OnDisable or OnDestroy while it is destroyed) starts no sequence:
// one would outlive it and read its fields after it is freed.
TEST(Coroutines, ABehaviourBeingDestroyedStartsNoSequence) {
  struct Case {
    const char* hook;
    bool destroyObject;  // else the behaviour alone
  };
  for (const Case& c : {Case{"OnDisable", true}, Case{"OnDestroy", true}, Case{"OnDisable", false},
                        Case{"OnDestroy", false}}) {
    SCOPED_TRACE(std::string(c.hook) + (c.destroyObject ? " with its object" : " alone"));
    std::vector<std::string> reads;
    support::TestEngine world;
    auto& go = GameObject::Create("Fader");
    auto& r = go.AddComponent<support::Recorder>();
    r.label = "fader";
    CoroutineHandle started;
    r.actions[c.hook] = [&] { started = r.StartCoroutine(ReadLabel(r, reads)); };
    world.Step();
    if (c.destroyObject)
      Object::Destroy(go);
    else
      Object::Destroy(r);
    world.Step(3);
    EXPECT_FALSE(started.IsRunning());
    EXPECT_TRUE(reads.empty());
    EXPECT_EQ(world.engine().coroutines().RunningCount(), 0u);
    EXPECT_TRUE(world.logs().Contains(LogLevel::Error, "destroyed"));
  }
}

// The scheduler itself drops a sequence whose owner is gone, without resuming it, however it
// was started.
TEST(Coroutines, ASequenceWhoseOwnerIsGoneIsDroppedUnresumed) {
  std::vector<std::string> reads;
  support::TestEngine world;
  auto& go = GameObject::Create("Fader");
  auto& r = go.AddComponent<support::Recorder>();
  r.label = "fader";
  std::shared_ptr<Routine> routine;
  r.actions["OnDestroy"] = [&] { routine = world.engine().coroutines().Start(&r, ReadLabel(r, reads)); };
  Object::Destroy(go);
  world.Step(3);
  ASSERT_TRUE(routine);
  EXPECT_TRUE(routine->stopped);
  EXPECT_EQ(reads, (std::vector<std::string>{"fader"})) << "it ran up to its first wait, while its owner lived";
  EXPECT_EQ(world.engine().coroutines().RunningCount(), 0u);
}
