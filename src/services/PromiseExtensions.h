#pragma once
// Promise continuations that run on the main-thread executor, in its next frame update (or
// late update for CatchInMainThread) rather than at once where the promise settles:
//
//   PromiseExtensions::ThenInMainThread(provider.LoadRewarded(), [](bool loaded) { ... });
//   PromiseExtensions::ThenInMainThread(Init(), [] { return ShowGDPRPopUp(); });  // chained
//
// Each answers a new promise. A queued handler that throws rejects that promise with the
// exception's message, as a handler of the platform's promises does.
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/core/Promise.h"
#include "services/MainThreadExecutor.h"

class PromiseExtensions {
 public:
  // With action(value) (or action() for a promise without value): queued, run the action,
  // then resolve with the same value. A rejection passes on at once.
  // With next(value) answering a promise of U: queued, call next and settle as the promise it
  // answers settles. A rejection passes on at once.
  template <typename T, typename F>
  static auto ThenInMainThread(const platform::Promise<T>& promise, F onResolved) {
    using R = std::remove_cvref_t<typename HandlerResult<T, F>::type>;
    if constexpr (platform::promise_detail::Unwrap<R>::isPromise) {
      return ThenChain<T, typename platform::promise_detail::Unwrap<R>::type>(promise, std::move(onResolved));
    } else {
      return ThenRun(promise, std::move(onResolved));
    }
  }

  // A resolution passes on at once; on rejection, queued in the late update, run the handler
  // and then reject with the same error.
  template <typename T, typename F>
  static platform::Promise<T> CatchInMainThread(const platform::Promise<T>& promise, F handler) {
    platform::Promise<T> next;
    Await(
        promise, [next](const auto& value) { ResolveWith<T>(next, value); },
        [next, handler](const platform::PromiseError& error) {
          MainThreadExecutor::ExecuteAfterFrame([next, handler, error]() mutable {
            if (Attempt(next, [&] { handler(error); })) next.Reject(error.message);
          });
        });
    return next;
  }

  // Once the promise settles either way, queue the action; the answer is the platform's
  // Finally promise, which settles when the action has been queued (not run).
  template <typename T, typename F>
  static platform::Promise<T> FinallyInMainThread(const platform::Promise<T>& promise, F action) {
    return promise.Finally([action]() { MainThreadExecutor::ExecuteInFrame(action); });
  }

 private:
  template <typename T>
  using Stored = platform::promise_detail::Stored<T>;

  template <typename T, typename F>
  struct HandlerResult {
    using type = std::invoke_result_t<F&, const T&>;
  };
  template <typename F>
  struct HandlerResult<void, F> {
    using type = std::invoke_result_t<F&>;
  };

  template <typename T, typename F>
  static platform::Promise<T> ThenRun(const platform::Promise<T>& promise, F action) {
    platform::Promise<T> next;
    Await(
        promise,
        [next, action](const auto& value) {
          MainThreadExecutor::ExecuteInFrame([next, action, value]() mutable {
            if (Attempt(next, [&] { CallWith<T>(action, value); })) ResolveWith<T>(next, value);
          });
        },
        RejectWith(next));
    return next;
  }

  template <typename T, typename U, typename F>
  static platform::Promise<U> ThenChain(const platform::Promise<T>& promise, F makeNext) {
    platform::Promise<U> next;
    Await(
        promise,
        [next, makeNext](const auto& value) {
          MainThreadExecutor::ExecuteInFrame([next, makeNext, value]() mutable {
            std::optional<platform::Promise<U>> inner;
            Attempt(next, [&] { inner.emplace(CallWith<T>(makeNext, value)); });
            if (inner)
              Await(
                  *inner, [next](const auto& result) { ResolveWith<U>(next, result); }, RejectWith(next));
          });
        },
        // A rejection is passed on, so that whoever waits on the chain hears of it.
        RejectWith(next));
    return next;
  }

  // Attaches both handlers; onValue gets the value, or an empty stand-in for a promise
  // without one, so that one handler serves both kinds.
  template <typename T, typename OnValue, typename OnError>
  static void Await(const platform::Promise<T>& promise, OnValue onValue, OnError onError) {
    if constexpr (std::is_void_v<T>) {
      promise.Done([onValue]() mutable { onValue(std::monostate{}); }, std::move(onError));
    } else {
      promise.Done(std::move(onValue), std::move(onError));
    }
  }

  template <typename T, typename F>
  static decltype(auto) CallWith(F& f, const Stored<T>& value) {
    if constexpr (std::is_void_v<T>)
      return f();
    else
      return f(value);
  }

  template <typename T>
  static void ResolveWith(const platform::Promise<T>& promise, const Stored<T>& value) {
    if constexpr (std::is_void_v<T>)
      promise.Resolve();
    else
      promise.Resolve(value);
  }

  template <typename T>
  static auto RejectWith(const platform::Promise<T>& promise) {
    return [promise](const platform::PromiseError& error) { promise.Reject(error.message); };
  }

  // Runs the body; if it throws, rejects the promise with the message and answers false.
  template <typename T, typename Body>
  static bool Attempt(const platform::Promise<T>& promise, Body&& body) {
    bool ran = false;
    platform::promise_detail::Try(
        [&] {
          body();
          ran = true;
        },
        [&](std::string message) { promise.Reject(std::move(message)); });
    return ran;
  }
};
