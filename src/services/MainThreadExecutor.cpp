#include "services/MainThreadExecutor.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "services/Sequence.h"
#include "services/ServiceExceptions.h"

// ---- the queues ----

MainThreadExecutor::PendingQueue::PendingQueue(const PendingQueue& other) {
  std::lock_guard lock(other.m_lock);
  m_pending = other.m_pending;
  m_nothingQueued.store(other.m_nothingQueued.load());
}

MainThreadExecutor::PendingQueue& MainThreadExecutor::PendingQueue::operator=(const PendingQueue& other) {
  if (this == &other) return *this;
  std::scoped_lock lock(m_lock, other.m_lock);
  m_pending = other.m_pending;
  m_nothingQueued.store(other.m_nothingQueued.load());
  return *this;
}

void MainThreadExecutor::PendingQueue::Append(Action action) {
  std::lock_guard lock(m_lock);
  m_pending.push_back(std::move(action));
  m_nothingQueued.store(false, std::memory_order_release);
}

void MainThreadExecutor::PendingQueue::TakeAll(std::vector<Action>& into) {
  std::lock_guard lock(m_lock);
  for (Action& action : m_pending) into.push_back(std::move(action));
  m_pending.clear();
  m_nothingQueued.store(true, std::memory_order_release);
}

// ---- creation ----

void MainThreadExecutor::CreateExecutor(bool /*visible*/) {
  if (!platform::Application::isPlaying()) return;
  alreadyInstantiate = true;
  platform::GameObject& object = platform::GameObject::Create("MainThreadExecuter");
  platform::Object::DontDestroyOnLoad(object);
  instance = platform::Ref<MainThreadExecutor>(&object.AddComponent<MainThreadExecutor>());
}

bool MainThreadExecutor::IsMainThread() { return platform::Engine::OnMainThread(); }

void MainThreadExecutor::EnsureExecutor(bool visible) {
  // Another thread never touches the scene: its work waits in the queue for the main thread.
  if (!IsMainThread()) return;
  if (!instance->get()) CreateExecutor(visible);
}

// ---- queueing ----

void MainThreadExecutor::Queue(PendingQueue& queue, Action action) {
  EnsureExecutor(true);
  if (!action) throw Brannock::Services::ArgumentNullException("action");
  queue.Append(std::move(action));
}

void MainThreadExecutor::ExecuteInFrame(Action action) { Queue(frameQueue, std::move(action)); }

void MainThreadExecutor::ExecuteAfterFrame(Action action) { Queue(lateUpdateQueue, std::move(action)); }

void MainThreadExecutor::ExecuteInPhysicsStep(Action action) { Queue(physicsStepQueue, std::move(action)); }

void MainThreadExecutor::ExecuteRoutine(platform::Coroutine routine) {
  // A routine can start only once, and an action may be copied: share the one routine.
  auto pending = std::make_shared<platform::Coroutine>(std::move(routine));
  ExecuteInFrame([pending] {
    EnsureExecutor(true);
    if (MainThreadExecutor* executor = instance->get()) executor->StartCoroutine(std::move(*pending));
  });
}

platform::CoroutineHandle MainThreadExecutor::StartSequence(
    const std::shared_ptr<Brannock::Services::DevTools::Sequence>& sequence, int numberOfRepeat, float initialDelay,
    float repeateRate) {
  EnsureExecutor(false);
  MainThreadExecutor* executor = instance->get();
  if (!executor || !sequence) return {};
  return executor->StartCoroutine(
      Brannock::Services::DevTools::Sequence::RunRoutine(sequence, numberOfRepeat, initialDelay, repeateRate));
}

// ---- the passes ----

void MainThreadExecutor::Awake() {
  // An executor placed in a scene before any was made brings the shared one into being.
  if (!alreadyInstantiate) CreateExecutor(true);
}

void MainThreadExecutor::OnEnable() {
  // The physics-step queue runs after each fixed step's physics and triggers.
  m_physicsStepToken =
      platform::Engine::Get().afterFixedStep.AddFor(this, [this] { RunPass(physicsStepQueue, m_physicsStepCopy); });
}

void MainThreadExecutor::Update() { RunPass(frameQueue, m_frameCopy); }

void MainThreadExecutor::LateUpdate() { RunPass(lateUpdateQueue, m_lateUpdateCopy); }

void MainThreadExecutor::OnDisable() {
  platform::Engine::Get().afterFixedStep.Remove(m_physicsStepToken);
  if (instance->get() == this) instance = platform::Ref<MainThreadExecutor>();
}

void MainThreadExecutor::RunPass(PendingQueue& queue, std::vector<Action>& workingCopy) {
  if (queue.nothingQueued()) return;
  workingCopy.clear();
  queue.TakeAll(workingCopy);
  // Outside the lock, so the work may queue more (for the next pass). One failing action is
  // logged and the others still run: queued work is never dropped silently.
  for (Action& action : workingCopy) {
    try {
      action();
    } catch (const std::exception& e) {
      platform::Log::Error(std::string("MainThreadExecutor: a queued action failed: ") + e.what());
    }
  }
}
