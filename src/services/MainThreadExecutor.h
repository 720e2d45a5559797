#pragma once
// Runs work on the main thread in a later frame: the frame update, the late update (after
// every frame update) or the fixed physics step. Any thread may queue work; it runs on the
// main thread, in queueing order, in the next pass of its queue. Work queued while a pass
// runs waits for the next one.
//
// The executor is an object of its own, "MainThreadExecuter", kept across scene loads. It is
// made on first use; the timed sequences of the service layer run on it as well.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"

namespace Brannock::Services::DevTools {
class Sequence;
}

class MainThreadExecutor : public platform::Behaviour {
 public:
  using Action = std::function<void()>;

  // The executor that queueing calls reach; empty until one is made, and again once it is
  // disabled (the next queueing call then makes a new one).
  static inline platform::Static<platform::Ref<MainThreadExecutor>> instance{};
  // Set once the first creation has started.
  static inline platform::Static<bool> alreadyInstantiate{false};

  // Makes the executor object (only while the game runs) and makes its component `instance`.
  // The visible flag is kept for the callers' sake: how a hidden object is kept out of the
  // hierarchy is the engine's matter, and both kinds are kept across scene loads.
  static void CreateExecutor(bool visible);

  // Queue work for the next frame update, late update or fixed step. Callable from any thread;
  // a missing action fails with ArgumentNullException("action").
  static void ExecuteInFrame(Action action);
  static void ExecuteAfterFrame(Action action);
  static void ExecuteInPhysicsStep(Action action);
  // Starts the routine on the executor in the next frame update.
  static void ExecuteRoutine(platform::Coroutine routine);
  // Starts a run of the sequence now, on the executor (made hidden when there is none).
  static platform::CoroutineHandle StartSequence(
      const std::shared_ptr<Brannock::Services::DevTools::Sequence>& sequence, int numberOfRepeat, float initialDelay,
      float repeateRate);

  // Whether the caller runs on the game's main thread, the one that started the engine.
  // Only that thread makes the executor; other threads only queue.
  static bool IsMainThread();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // Work waiting for its pass; shared with other threads, so every change is made under the
  // queue's own lock. Copying one (the engine's reset of class-wide state) copies its work.
  class PendingQueue {
   public:
    PendingQueue() = default;
    PendingQueue(const PendingQueue& other);
    PendingQueue& operator=(const PendingQueue& other);

    void Append(Action action);
    // Read without the lock each frame: a pass is skipped cheaply while nothing waits.
    bool nothingQueued() const { return m_nothingQueued.load(std::memory_order_acquire); }
    // Moves every waiting action to the end of `into`.
    void TakeAll(std::vector<Action>& into);

   private:
    mutable std::mutex m_lock;
    std::vector<Action> m_pending;
    std::atomic<bool> m_nothingQueued{true};
  };

  static inline platform::Static<PendingQueue> frameQueue{};
  static inline platform::Static<PendingQueue> lateUpdateQueue{};
  static inline platform::Static<PendingQueue> physicsStepQueue{};
  static void Queue(PendingQueue& queue, Action action);
  static void EnsureExecutor(bool visible);
  void RunPass(PendingQueue& queue, std::vector<Action>& workingCopy);

  std::vector<Action> m_frameCopy;
  std::vector<Action> m_lateUpdateCopy;
  std::vector<Action> m_physicsStepCopy;
  int m_physicsStepToken = 0;
};
