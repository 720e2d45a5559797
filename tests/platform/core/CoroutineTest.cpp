#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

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

// Waits on a condition handed over by value, as a sequence step does.
Coroutine WaitOn(Trace& t, std::function<bool()> condition, bool until) {
  if (until)
    co_await WaitUntil{std::move(condition)};
  else
    co_await WaitWhile{std::move(condition)};
  t.Mark();
}

// Three references make a condition too large to be held in place: the function holds it on the heap.
Coroutine UntilAll(Trace& t, const bool& a, const bool& b, const bool& c) {
  co_await WaitUntil{[&a, &b, &c] { return a && b && c; }};
  t.Mark();
}

Coroutine UntilNamed(Trace& t, std::shared_ptr<bool> open) {
  auto ready = [open] { return *open; };
  static_assert(!std::is_constructible_v<WaitUntil, decltype(ready)> &&
                !std::is_constructible_v<WaitWhile, decltype(ready)>);
  co_await WaitUntil{ready};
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

// A condition that owns what it reads (text, a shared flag) lives as long as the wait and is
// destroyed once, with every compiler.
TEST(Coroutines, AConditionOwningItsDataIsKeptForTheWaitAndDestroyedOnce) {
  for (bool until : {true, false}) {
    SCOPED_TRACE(until ? "WaitUntil" : "WaitWhile");
    support::TestEngine world;
    Trace t;
    auto open = std::make_shared<bool>(false);
    std::string door = "the door of the evidence room, at the end of the corridor";
    std::function<bool()> condition = [open, door, until] { return door.ends_with("corridor") && *open == until; };
    auto& r = MakeRunner();
    r.StartCoroutine(WaitOn(t, std::move(condition), until));
    world.Step(2);
    EXPECT_EQ(open.use_count(), 3) << "held here, by the awaited expression and by the wait";
    *open = true;
    world.Step();
    EXPECT_EQ(t.frames, (std::vector<int>{3}));
    EXPECT_EQ(open.use_count(), 1) << "the condition is gone with the wait, once";
  }
}

TEST(Coroutines, AConditionHeldOnTheHeapIsFreedOnce) {
  support::TestEngine world;
  Trace t;
  bool a = true, b = true, c = false;
  MakeRunner().StartCoroutine(UntilAll(t, a, b, c));
  world.Step(2);
  c = true;
  world.Step();
  EXPECT_EQ(t.frames, (std::vector<int>{3}));
}

// Awaitables are made by constructors, never as aggregates: g++ 12 destroys an aggregate that is
// a temporary of a co_await expression twice, with the function it holds.
static_assert(!std::is_aggregate_v<NextFrame> && !std::is_aggregate_v<WaitForFrames> &&
              !std::is_aggregate_v<WaitForSeconds> && !std::is_aggregate_v<WaitForSecondsRealtime> &&
              !std::is_aggregate_v<WaitForEndOfFrame> && !std::is_aggregate_v<WaitUntil> &&
              !std::is_aggregate_v<WaitWhile>);

// A condition owning its captures is named first and copied into the wait: written inside the
// co_await, g++ 12 would destroy it twice, so it is refused there.
TEST(Coroutines, ANamedConditionOwningItsCapturesIsCopiedIntoTheWait) {
  support::TestEngine world;
  Trace t;
  auto open = std::make_shared<bool>(false);
  MakeRunner().StartCoroutine(UntilNamed(t, open));
  world.Step(2);
  *open = true;
  world.Step();
  EXPECT_EQ(t.frames, (std::vector<int>{3}));
  EXPECT_EQ(open.use_count(), 1);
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
  for (const Case& c :
       {Case{"OnDisable", true}, Case{"OnDestroy", true}, Case{"OnDisable", false}, Case{"OnDestroy", false}}) {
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
