/*
 * Checks which parts of the main-thread Then, Catch and Finally wait for a frame and which happen
 * as soon as the source promise settles. A typical test derives a promise from a source, settles
 * the source by hand, looks at the state, then steps the world so that the queued action runs and
 * looks again. Actions and callbacks write to the test's locals or to the fixture's journal, so a
 * queued action has to run before the locals it refers to go out of scope.
 */
#include "services/PromiseExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Promise.h"
#include "support/Recorder.h"
#include "support/TestWorld.h"

using platform::Promise;
using platform::PromiseError;

namespace {

class PromiseExtensionsTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the world, whose teardown may still write to it
  support::TestWorld world;
};

}  // namespace

TEST_F(PromiseExtensionsTest, ThenRunsTheActionInTheNextFrameAndPassesTheValueOn) {
  Promise<int> source;
  int seen = 0;
  Promise<int> after = PromiseExtensions::ThenInMainThread(source, [&](int v) { seen = v; });
  source.Resolve(7);
  EXPECT_EQ(seen, 0) << "not where the promise settles";
  EXPECT_TRUE(after.IsPending());
  world.Step();
  EXPECT_EQ(seen, 7);
  int passed = 0;
  // Attached to a promise that has already resolved, the callback runs inside this call, so no
  // step is needed before the check.
  after.Then([&](int v) { passed = v; });
  EXPECT_EQ(passed, 7);
}

TEST_F(PromiseExtensionsTest, ThenPassesARejectionOnAtOnceWithoutRunningTheAction) {
  Promise<int> source;
  bool ran = false;
  std::string error;
  // Catch hangs on the derived promise, not on the source, so the error it stores has come through
  // ThenInMainThread.
  PromiseExtensions::ThenInMainThread(source, [&](int) { ran = true; }).Catch([&](const PromiseError& e) {
    error = e.message;
  });
  source.Reject("no fill");
  EXPECT_EQ(error, "no fill");
  // A queued action would run in this step, so ran staying false shows that none was queued.
  world.Step();
  EXPECT_FALSE(ran);
}

TEST_F(PromiseExtensionsTest, ThenOnAPromiseWithoutValue) {
  Promise<> source;
  bool ran = false;
  Promise<> after = PromiseExtensions::ThenInMainThread(source, [&] { ran = true; });
  source.Resolve();
  world.Step();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(after.IsResolved());
}

TEST_F(PromiseExtensionsTest, AThrowingActionRejectsTheAnswer) {
  Promise<int> source = Promise<int>::Resolved(1);
  // The exception is thrown during the frame step but does not escape it: its what() text becomes
  // the message of the rejection.
  Promise<int> after = PromiseExtensions::ThenInMainThread(source, [](int) { throw std::runtime_error("bad"); });
  std::string error;
  after.Catch([&](const PromiseError& e) { error = e.message; });
  world.Step();
  EXPECT_EQ(error, "bad");
}

TEST_F(PromiseExtensionsTest, ChainedThenSettlesAsTheNextPromiseSettles) {
  Promise<int> source;
  Promise<std::string> inner;
  int called = 0;
  Promise<std::string> after = PromiseExtensions::ThenInMainThread(source, [&](int v) {
    called = v;
    // The returned copy shares its state with inner, so resolving inner further down settles the
    // derived promise too.
    return inner;
  });
  source.Resolve(3);
  EXPECT_EQ(called, 0);
  world.Step();
  EXPECT_EQ(called, 3);
  EXPECT_TRUE(after.IsPending());
  // No step follows: only the action waits for a frame, while the outcome of inner passes straight
  // on.
  inner.Resolve("shown");
  std::string value;
  after.Then([&](const std::string& v) { value = v; });
  EXPECT_EQ(value, "shown");
}

TEST_F(PromiseExtensionsTest, ChainedThenPassesBothRejectionsOn) {
  struct Case {
    const char* name;
    bool firstFails;
  };
  for (const Case& c : {Case{"first promise", true}, Case{"next promise", false}}) {
    SCOPED_TRACE(c.name);
    Promise<> source;
    bool nextCalled = false;
    Promise<bool> after = PromiseExtensions::ThenInMainThread(source, [&] {
      nextCalled = true;
      return Promise<bool>::Rejected("next failed");
    });
    std::string error;
    after.Catch([&](const PromiseError& e) { error = e.message; });
    if (c.firstFails)
      source.Reject("first failed");
    else
      source.Resolve();
    // If the source failed, the action does not run here and the error is the source's; otherwise
    // the action runs and its rejected promise supplies the error.
    world.Step();
    EXPECT_EQ(error, c.firstFails ? "first failed" : "next failed");
    EXPECT_EQ(nextCalled, !c.firstFails);
  }
}

TEST_F(PromiseExtensionsTest, CatchRunsTheHandlerInTheLateUpdateThenRejects) {
  MainThreadExecutor::CreateExecutor(true);
  auto& recorder = platform::GameObject::Create("Probe").AddComponent<support::Recorder>();
  world.Step(1, 0.001);  // frames too short for a fixed step, so only the two updates show
  // Connected only after the first frame, so whatever the recorder does in that frame stays out of
  // the journal.
  recorder.journal = &journal;
  Promise<int> source;
  Promise<int> after = PromiseExtensions::CatchInMainThread(
      source, [&](const PromiseError& e) { journal.push_back("handler: " + e.message); });
  after.Catch([&](const PromiseError& e) { journal.push_back("rejected: " + e.message); });
  source.Reject("timeout");
  EXPECT_TRUE(journal.empty());
  world.Step(1, 0.001);
  // The handler falls between the recorder's two updates, and the derived promise rejects in that
  // same frame, after the handler has run.
  EXPECT_EQ(journal, (std::vector<std::string>{"Update", "handler: timeout", "rejected: timeout", "LateUpdate"}));
}

TEST_F(PromiseExtensionsTest, CatchPassesAResolutionOnAtOnce) {
  Promise<int> source;
  bool handled = false;
  Promise<int> after = PromiseExtensions::CatchInMainThread(source, [&](const PromiseError&) { handled = true; });
  source.Resolve(5);
  int value = 0;
  after.Then([&](int v) { value = v; });
  EXPECT_EQ(value, 5);
  world.Step();
  EXPECT_FALSE(handled);
}

TEST_F(PromiseExtensionsTest, FinallyQueuesTheActionEitherWayAndSettlesOnceItIsQueued) {
  for (bool reject : {false, true}) {
    SCOPED_TRACE(reject ? "rejected" : "resolved");
    Promise<int> source;
    bool ran = false;
    Promise<int> after = PromiseExtensions::FinallyInMainThread(source, [&] { ran = true; });
    if (reject)
      source.Reject("closed");
    else
      source.Resolve(1);
    EXPECT_FALSE(after.IsPending()) << "the answer settles like the promise, before the action runs";
    EXPECT_EQ(after.IsRejected(), reject);
    EXPECT_FALSE(ran);
    // The queued action refers to this pass's ran, so it has to run before the pass ends.
    world.Step();
    EXPECT_TRUE(ran);
  }
}
