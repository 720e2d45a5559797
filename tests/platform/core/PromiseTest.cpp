#include "platform/core/Promise.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Log.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using platform::Promise;
using platform::PromiseError;

// What a promise settled with, read through Done.
template <typename T>
struct Outcome {
  std::optional<T> value;
  std::optional<std::string> error;
};

// Reads a settled promise (the handlers run at once).
template <typename T>
Outcome<T> Watch(const Promise<T>& p) {
  auto out = std::make_shared<Outcome<T>>();
  p.Done([out](const T& v) { out->value = v; }, [out](const PromiseError& e) { out->error = e.message; });
  return *out;
}

TEST(PromiseTest, HandlersRunInAttachOrderAndLateOnesRunAtOnce) {
  Promise<int> p;
  std::vector<std::string> calls;
  p.Then([&](int v) { calls.push_back("first " + std::to_string(v)); });
  p.Then([&](int v) { calls.push_back("second " + std::to_string(v)); });
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(p.IsPending());
  p.Resolve(4);
  EXPECT_TRUE(p.IsResolved());
  p.Then([&](int v) { calls.push_back("late " + std::to_string(v)); });
  EXPECT_EQ(calls, (std::vector<std::string>{"first 4", "second 4", "late 4"}));
}

TEST(PromiseTest, AHandlerAttachedWhileHandlersRunWaitsForTheOthers) {
  Promise<void> p;
  std::vector<int> calls;
  p.Then([&] {
    calls.push_back(1);
    p.Then([&] { calls.push_back(3); });
  });
  p.Then([&] { calls.push_back(2); });
  p.Resolve();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST(PromiseTest, EveryCopyOfTheHandleSharesTheResult) {
  Promise<std::string> p;
  const Promise<std::string> copy = p;
  std::string seen;
  p.Then([&](const std::string& v) { seen = v; });
  copy.Resolve("token");
  EXPECT_TRUE(p.IsResolved());
  EXPECT_EQ(seen, "token");
}

TEST(PromiseTest, ThenAnswersAPromiseShapedByTheHandlersResult) {
  Promise<int> p;
  auto none = p.Then([](int) {});
  auto text = p.Then([](int v) { return std::to_string(v * 2); });
  Promise<bool> inner;
  auto followed = p.Then([inner](int) { return inner; });
  static_assert(std::is_same_v<decltype(none), Promise<void>>);
  static_assert(std::is_same_v<decltype(text), Promise<std::string>>);
  static_assert(std::is_same_v<decltype(followed), Promise<bool>>);

  p.Resolve(21);
  EXPECT_TRUE(none.IsResolved());
  EXPECT_EQ(Watch(text).value, "42");
  EXPECT_TRUE(followed.IsPending()) << "waits for the promise the handler answered";
  inner.Resolve(true);
  EXPECT_EQ(Watch(followed).value, true);
}

TEST(PromiseTest, AChainedPromiseThatFailsRejectsTheChain) {
  Promise<int> inner;
  auto chained = Promise<void>::Resolved().Then([inner] { return inner; });
  inner.Reject("Provider couldn't be initialized.");
  EXPECT_EQ(Watch(chained).error, "Provider couldn't be initialized.");
}

TEST(PromiseTest, ARejectionSkipsThenHandlersAndReachesCatch) {
  Promise<int> p;
  bool thenRan = false;
  std::string caught;
  p.Then([&](int) { thenRan = true; }).Then([&] { thenRan = true; }).Catch([&](const PromiseError& e) {
    caught = e.message;
  });
  p.Reject("No PopUp needed.");
  EXPECT_TRUE(p.IsRejected());
  EXPECT_FALSE(thenRan);
  EXPECT_EQ(caught, "No PopUp needed.");
}

TEST(PromiseTest, CatchRecoversAValueOrEndsTheValue) {
  auto recovered = Promise<bool>::Rejected("no fill").Catch([](const PromiseError&) { return false; });
  static_assert(std::is_same_v<decltype(recovered), Promise<bool>>);
  EXPECT_EQ(Watch(recovered).value, false);

  auto passed = Promise<bool>::Resolved(true).Catch([](const PromiseError&) { return false; });
  EXPECT_EQ(Watch(passed).value, true);

  auto handled = Promise<int>::Rejected("x").Catch([](const PromiseError&) {});
  static_assert(std::is_same_v<decltype(handled), Promise<void>>);
  EXPECT_TRUE(handled.IsResolved());

  Promise<int> retry;
  auto retried = Promise<int>::Rejected("first try").Catch([retry](const PromiseError&) { return retry; });
  retry.Resolve(2);
  EXPECT_EQ(Watch(retried).value, 2);
}

TEST(PromiseTest, AThrowingHandlerRejectsWithItsMessage) {
  auto standard = Promise<int>::Resolved(1).Then([](int) -> int { throw std::runtime_error("broken token"); });
  EXPECT_EQ(Watch(standard).error, "broken token");

  std::string message;
  Promise<void>::Resolved().Then([] { throw PromiseError{"Already Initialized"}; }).Catch([&](const PromiseError& e) {
    message = e.message;
  });
  EXPECT_EQ(message, "Already Initialized");

  auto other = Promise<int>::Rejected("x").Catch([](const PromiseError&) -> int { throw 3; });
  EXPECT_EQ(Watch(other).error, "unknown error");
}

TEST(PromiseTest, FinallyRunsEitherWayAndPassesTheResultOn) {
  int runs = 0;
  auto resolved = Promise<int>::Resolved(5).Finally([&] { ++runs; });
  auto rejected = Promise<int>::Rejected("time-out").Finally([&] { ++runs; });
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(Watch(resolved).value, 5);
  EXPECT_EQ(Watch(rejected).error, "time-out");

  auto failing = Promise<int>::Resolved(5).Finally([] { throw std::runtime_error("cleanup failed"); });
  EXPECT_EQ(Watch(failing).error, "cleanup failed");
}

TEST(PromiseTest, FinallyWaitsForThePromiseToSettle) {
  Promise<void> p;
  bool ran = false;
  auto after = p.Finally([&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_TRUE(after.IsPending());
  p.Resolve();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(after.IsResolved());
}

TEST(PromiseTest, DoneEndsAChainAndLogsWhatNobodyHandled) {
  LogCapture log;
  int value = 0;
  std::string error;
  Promise<int>::Resolved(8).Done([&](int v) { value = v; }, [&](const PromiseError& e) { error = e.message; });
  Promise<int>::Rejected("closed").Done([&](int v) { value = v; }, [&](const PromiseError& e) { error = e.message; });
  EXPECT_EQ(value, 8);
  EXPECT_EQ(error, "closed");
  EXPECT_TRUE(log.Lines().empty());

  Promise<int>::Rejected("No status defined.").Done([](int) {});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No status defined."));
  Promise<void>::Resolved().Done([] { throw std::runtime_error("handler bug"); });
  EXPECT_TRUE(log.Contains(LogLevel::Error, "handler bug"));
}

TEST(PromiseTest, AResultIsGivenOnce) {
  LogCapture log;
  Promise<int> p;
  int calls = 0;
  p.Then([&](int) { ++calls; });
  p.Resolve(1);
  p.Resolve(2);
  p.Reject("late");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(p.IsResolved());
  EXPECT_EQ(Watch(p).value, 1);
  EXPECT_EQ(log.Count("already settled"), 2);
}

// A handler that holds its own promise, and a long chain dropped while pending, leave nothing
// behind (the sanitizer build checks that no memory leaks either).
TEST(PromiseTest, HandlersAreReleasedOnceTheyHaveRun) {
  std::weak_ptr<int> held;
  {
    Promise<int> p;
    auto token = std::make_shared<int>(1);
    held = token;
    p.Then([p, token](int) { return p; }).Then([token](int) {});
    token.reset();
    EXPECT_FALSE(held.expired());
    p.Resolve(3);
  }
  EXPECT_TRUE(held.expired());

  {
    Promise<int> pending;
    auto token = std::make_shared<int>(1);
    held = token;
    pending.Then([token](int) { return std::string(); }).Catch([token](const PromiseError&) {});
  }
  EXPECT_TRUE(held.expired());
}

// The owner of the only handle drops it from inside a handler while it resolves.
TEST(PromiseTest, AHandlerMayDropTheLastHandle) {
  struct Owner {
    std::optional<Promise<int>> pending = Promise<int>();
  } owner;
  std::vector<int> seen;
  owner.pending->Then([&](int v) {
    seen.push_back(v);
    owner.pending.reset();
  });
  owner.pending->Then([&](int v) { seen.push_back(v + 1); });
  owner.pending->Resolve(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

}  // namespace
