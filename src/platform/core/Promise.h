#pragma once
// Promises: how the service layer hands back results that arrive later (an ad shown, a
// consent given, a provider ready). A Promise is a small copyable handle; every copy refers
// to the same result, which is pending until Resolve or Reject settles it, once.
//
//   Promise<bool> shown = ads.DisplayInterstitial();
//   shown.Then([](bool ok) { return ok ? 1 : 0; })       // -> Promise<int>
//        .Then([](int n) { return Other(n); })           // Other answers Promise<U> -> Promise<U>
//        .Catch([](const PromiseError& e) { Log::Warning(e.message); })  // -> Promise<void>
//        .Finally([] { HideLoadingScreen(); });
//
// Rules:
// - Handlers run in the order they were attached; one attached after settlement runs at once.
// - Then(onResolved) answers a new promise settled by the handler's result: a handler that
//   answers nothing gives a Promise<void>, one that answers a value U a Promise<U>, and one
//   that answers a Promise<U> a Promise<U> that settles as that promise settles. A rejection
//   skips the handler and passes on unchanged.
// - Catch(onRejected) is the mirror: the handler runs on rejection only and answers nothing
//   (-> Promise<void>, the chain goes on without the value) or a value or promise of the
//   promise's own type (-> Promise<T>, a recovered value). A resolution passes on.
// - Finally(action) runs the action either way and answers a Promise<T> that settles as this
//   one did, once the action has run.
// - Done(onResolved[, onRejected]) ends a chain: nothing comes after it, so a handler that
//   throws, or a rejection with no onRejected, becomes an error log line.
// - A handler that throws rejects the promise it settles with the exception's message
//   (what(), or a thrown PromiseError's message).
// - A second Resolve or Reject is ignored with a warning: a result is given once.
// - Main thread only. Handlers are dropped once they have run, so a handler that holds its
//   own promise makes no lasting cycle; a promise that never settles keeps its handlers (and
//   what they capture) until its last handle goes.
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

// Why a promise was rejected.
struct PromiseError {
  std::string message;
};

template <typename T = void>
class Promise;

namespace promise_detail {

template <typename R>
struct Unwrap {
  using type = R;
  static constexpr bool isPromise = false;
};
template <typename U>
struct Unwrap<Promise<U>> {
  using type = U;
  static constexpr bool isPromise = true;
};

// What a Promise<T> keeps: its value, or an empty stand-in for Promise<void>.
template <typename T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

enum class Phase { Pending, Resolved, Rejected };

template <typename V>
struct State {
  using Handler = std::function<void(const State&)>;

  Phase phase = Phase::Pending;
  std::optional<V> value;
  PromiseError error;
  std::vector<Handler> handlers;
  bool running = false;

  void Attach(Handler handler) {
    // While the waiting handlers run, a new one queues behind them to keep attach order.
    if (phase == Phase::Pending || running) {
      handlers.push_back(std::move(handler));
      return;
    }
    handler(*this);
  }

  // Runs every waiting handler once, in attach order, then lets them go.
  void RunHandlers() {
    running = true;
    for (std::size_t i = 0; i < handlers.size(); ++i) {
      Handler handler = std::move(handlers[i]);
      handler(*this);
    }
    handlers.clear();
    running = false;
  }
};

// Runs body; if it throws, hands the message to onError (outside the catch, so that what
// onError runs is not itself inside the handler).
template <typename Body, typename OnError>
void Try(Body&& body, OnError&& onError) {
  std::string message;
  try {
    body();
    return;
  } catch (const PromiseError& e) {
    message = e.message;
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "unknown error";
  }
  onError(std::move(message));
}

}  // namespace promise_detail

template <typename T>
class Promise {
  static_assert(!std::is_reference_v<T>, "a promise holds its value, not a reference");
  using V = promise_detail::Stored<T>;
  using State = promise_detail::State<V>;
  using Phase = promise_detail::Phase;

 public:
  using ValueType = T;

  Promise() : m_state(std::make_shared<State>()) {}

  static Promise Resolved(V value) requires(!std::is_void_v<T>) {
    Promise p;
    p.Resolve(std::move(value));
    return p;
  }
  static Promise Resolved() requires std::is_void_v<T> {
    Promise p;
    p.Resolve();
    return p;
  }
  static Promise Rejected(std::string message) {
    Promise p;
    p.Reject(std::move(message));
    return p;
  }

  void Resolve(V value) const requires(!std::is_void_v<T>) { Settle(Phase::Resolved, std::move(value), {}); }
  void Resolve() const requires std::is_void_v<T> { Settle(Phase::Resolved, V{}, {}); }
  void Reject(std::string message) const { Settle(Phase::Rejected, std::nullopt, {std::move(message)}); }

  bool IsPending() const { return m_state->phase == Phase::Pending; }
  bool IsResolved() const { return m_state->phase == Phase::Resolved; }
  bool IsRejected() const { return m_state->phase == Phase::Rejected; }

  template <typename F>
  auto Then(F onResolved) const {
    using R = std::remove_cvref_t<decltype(Call(std::declval<F&>(), std::declval<const State&>()))>;
    Promise<typename promise_detail::Unwrap<R>::type> next;
    m_state->Attach([next, f = std::move(onResolved)](const State& s) mutable {
      if (s.phase == Phase::Rejected) {
        next.Reject(s.error.message);
        return;
      }
      next.SettleFrom([&] { return Call(f, s); });
    });
    return next;
  }

  template <typename F>
  auto Catch(F onRejected) const {
    using R = std::remove_cvref_t<std::invoke_result_t<F&, const PromiseError&>>;
    using U = typename promise_detail::Unwrap<R>::type;
    static_assert(std::is_void_v<U> || std::is_same_v<U, T>,
                  "a catch handler answers nothing or a value (or promise) of the promise's own type");
    Promise<U> next;
    m_state->Attach([next, f = std::move(onRejected)](const State& s) mutable {
      if (s.phase == Phase::Rejected) {
        next.SettleFrom([&] { return f(s.error); });
      } else if constexpr (std::is_void_v<U>) {
        next.Resolve();
      } else {
        next.Resolve(*s.value);
      }
    });
    return next;
  }

  template <typename F>
  Promise Finally(F action) const {
    Promise next;
    m_state->Attach([next, f = std::move(action)](const State& s) mutable {
      std::optional<std::string> failure;
      promise_detail::Try([&] { f(); }, [&](std::string message) { failure = std::move(message); });
      if (failure)
        next.Reject(std::move(*failure));
      else
        next.SettleLike(s);
    });
    return next;
  }

  template <typename F, typename G>
  void Done(F onResolved, G onRejected) const {
    m_state->Attach([f = std::move(onResolved), g = std::move(onRejected)](const State& s) mutable {
      promise_detail::Try(
          [&] {
            if (s.phase == Phase::Resolved)
              Call(f, s);
            else
              g(s.error);
          },
          [](const std::string& message) { Log::Error("Promise: a Done handler failed: " + message); });
    });
  }

  template <typename F>
  void Done(F onResolved) const {
    Done(std::move(onResolved),
         [](const PromiseError& e) { Log::Error("Promise: rejected with nothing to handle it: " + e.message); });
  }

 private:
  template <typename>
  friend class Promise;

  template <typename F>
  static decltype(auto) Call(F& f, const State& s) {
    if constexpr (std::is_void_v<T>)
      return f();
    else
      return f(*s.value);
  }

  void Settle(Phase phase, std::optional<V> value, PromiseError error) const {
    // A handler may drop the last other handle to this result; keep it alive while they run.
    const std::shared_ptr<State> state = m_state;
    if (state->phase != Phase::Pending) {
      Log::Warning("Promise: already settled; a second Resolve or Reject is ignored");
      return;
    }
    state->phase = phase;
    state->value = std::move(value);
    state->error = std::move(error);
    state->RunHandlers();
  }

  // Settles this promise as another one of the same type settled.
  template <typename S>
  void SettleLike(const S& s) const {
    if (s.phase == Phase::Rejected)
      Reject(s.error.message);
    else if constexpr (std::is_void_v<T>)
      Resolve();
    else
      Resolve(*s.value);
  }

  // Settles this promise from what a handler answers: nothing, a value, or a promise to follow.
  template <typename G>
  void SettleFrom(G&& produce) const {
    using R = std::remove_cvref_t<std::invoke_result_t<G&>>;
    const auto reject = [this](std::string message) { Reject(std::move(message)); };
    if constexpr (std::is_void_v<R>) {
      bool ran = false;
      promise_detail::Try(
          [&] {
            produce();
            ran = true;
          },
          reject);
      if (ran) Resolve();
    } else {
      std::optional<R> result;
      promise_detail::Try([&] { result.emplace(produce()); }, reject);
      if (!result) return;
      if constexpr (promise_detail::Unwrap<R>::isPromise) {
        const Promise self = *this;
        result->m_state->Attach([self](const auto& s) { self.SettleLike(s); });
      } else {
        Resolve(std::move(*result));
      }
    }
  }

  std::shared_ptr<State> m_state;
};

}  // namespace platform
