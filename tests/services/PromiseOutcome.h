#pragma once
// What a promise came to, for reading in a test once it has settled.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/core/Promise.h"

namespace servicetest {

template <class T>
class Outcome {
 public:
  explicit Outcome(const platform::Promise<T>& promise) : m_state(std::make_shared<State>()) {
    auto state = m_state;
    const auto onError = [state](const platform::PromiseError& e) { state->error = e.message; };
    if constexpr (std::is_void_v<T>) {
      promise.Done([state] { state->resolved = true; }, onError);
    } else {
      promise.Done(
          [state](const T& v) {
            state->value = v;
            state->resolved = true;
          },
          onError);
    }
  }

  bool settled() const { return m_state->resolved || m_state->error.has_value(); }
  bool resolved() const { return m_state->resolved; }
  // The value once resolved; none before or after a rejection.
  auto value() const {
    if constexpr (std::is_void_v<T>)
      return m_state->resolved;
    else
      return m_state->value;
  }
  std::optional<std::string> error() const { return m_state->error; }

 private:
  struct Empty {};
  struct State {
    std::optional<std::conditional_t<std::is_void_v<T>, Empty, T>> value;
    bool resolved = false;
    std::optional<std::string> error;
  };
  std::shared_ptr<State> m_state;
};

}  // namespace servicetest
