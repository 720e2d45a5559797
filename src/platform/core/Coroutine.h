#pragma once
// Timed sequences: C++20 coroutines owned by a behaviour. A sequence waits one frame,
// N frames, seconds of game time (frozen while the time scale is 0), seconds of real
// time, the end of the frame, a condition checked once per frame, or another sequence
// to its end. Deactivating or destroying the owner ends its sequences.
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

struct Routine;

enum class WaitKind { None, Frames, GameSeconds, RealSeconds, EndOfFrame, Until, Routine };

struct WaitState {
  WaitKind kind = WaitKind::None;
  int startFrame = 0;
  int frames = 0;
  double until = 0;
  std::function<bool()> condition;
  std::shared_ptr<Routine> other;
};

class Coroutine {
 public:
  struct promise_type {
    Routine* routine = nullptr;
    std::coroutine_handle<> continuation;

    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : m_handle(h) {}
  Coroutine(Coroutine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      Reset();
      m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
  }
  ~Coroutine() { Reset(); }

  Handle handle() const { return m_handle; }
  Handle Release() { return std::exchange(m_handle, {}); }
  explicit operator bool() const { return static_cast<bool>(m_handle); }

  // Awaiting a sequence runs it at once, inside the awaiting one, to its end.
  bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (m_handle) m_handle.destroy();
    m_handle = {};
  }
  Handle m_handle;
};

// Identifies a started sequence; awaiting it waits until that sequence has ended.
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  explicit CoroutineHandle(std::shared_ptr<Routine> r) : m_routine(std::move(r)) {}
  bool IsRunning() const;
  explicit operator bool() const { return static_cast<bool>(m_routine); }
  const std::shared_ptr<Routine>& routine() const { return m_routine; }

  bool await_ready() const noexcept { return !IsRunning(); }
  void await_suspend(Coroutine::Handle h) const noexcept;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<Routine> m_routine;
};

namespace detail {
void Suspend(Coroutine::Handle h, WaitState wait);
}

// Every awaitable below is made by a constructor, never as an aggregate: g++ 12 destroys an
// aggregate that is a temporary of a co_await expression twice, with any function it holds.

// One frame (the same as awaiting WaitForFrames(1)).
class NextFrame {
 public:
  NextFrame() = default;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}
};

class WaitForFrames {
 public:
  explicit WaitForFrames(int frames) : m_frames(frames) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  int m_frames;
};

// Seconds of game time: stands still while the time scale is 0.
class WaitForSeconds {
 public:
  explicit WaitForSeconds(double seconds) : m_seconds(seconds) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  double m_seconds;
};

// Seconds of real time, whatever the time scale.
class WaitForSecondsRealtime {
 public:
  explicit WaitForSecondsRealtime(double seconds) : m_seconds(seconds) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  double m_seconds;
};

class WaitForEndOfFrame {
 public:
  WaitForEndOfFrame() = default;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}
};

namespace detail {
// A callable handed over as a temporary that owns what it captures (a string, a shared pointer).
// g++ 12 destroys a lambda written inside a co_await expression twice, whatever it is passed
// to, so such a condition is refused: name it first (it is then copied), or capture by reference.
template <class F>
concept OwningTemporary = !std::is_lvalue_reference_v<F> && !std::is_trivially_destructible_v<std::remove_cvref_t<F>> &&
                          !std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>>;
}  // namespace detail

// Checks the condition once per frame, from the next frame on, until it holds.
class WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> condition) : m_condition(std::move(condition)) {}
  template <class F>
  requires detail::OwningTemporary<F>
  explicit WaitUntil(F&&) = delete;  // see detail::OwningTemporary
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  std::function<bool()> m_condition;
};

// Checks the condition once per frame, from the next frame on, until it no longer holds.
class WaitWhile {
 public:
  explicit WaitWhile(std::function<bool()> condition) : m_condition(std::move(condition)) {}
  template <class F>
  requires detail::OwningTemporary<F>
  explicit WaitWhile(F&&) = delete;  // see detail::OwningTemporary
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  std::function<bool()> m_condition;
};

}  // namespace platform
