#pragma once
// Timed sequences: C++20 coroutines owned by a behaviour. A sequence waits one frame,
// N frames, seconds of game time (frozen while the time scale is 0), seconds of real
// time, the end of the frame, a condition checked once per frame, or another sequence
// to its end. Deactivating or destroying the owner ends its sequences.
#include <coroutine>
#include <functional>
#include <memory>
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

// One frame (the same as awaiting WaitForFrames(1)).
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForFrames {
  int frames;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}
};

// Seconds of game time: stands still while the time scale is 0.
struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}
};

// Seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}
};

// Checks the condition once per frame, from the next frame on, until it holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace platform
