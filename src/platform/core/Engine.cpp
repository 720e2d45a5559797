#include "platform/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticState.h"

namespace platform {
namespace {
Engine* g_engine = nullptr;
// Read by other threads, which never see the engine itself.
std::atomic<std::thread::id> g_mainThread{};
}  // namespace

Engine::Engine(EngineConfig config) : m_config(std::move(config)) {
  if (g_engine) Log::Error("A second engine was created while one is running; the newer one takes over");
  g_engine = this;
  g_mainThread.store(std::this_thread::get_id());
  m_clock = m_config.clock ? m_config.clock : std::make_shared<SystemClock>();
  m_time.fixedDeltaTime = m_config.fixedDeltaTime;
  m_startClock = m_lastClock = m_clock->Seconds();
  Random::InitState(m_config.seed);
  m_world = std::make_unique<World>();
}

Engine::~Engine() {
  for (auto& s : Systems()) s->Teardown(*this);
  onTeardown.Invoke();
  m_world->DestroyAll();
  m_coroutines.Clear();
  m_world.reset();
  m_systems.clear();
  m_resources.Clear();
  StaticRegistry::ResetAll();
  if (g_engine == this) {
    g_engine = nullptr;
    g_mainThread.store(std::thread::id());
  }
}

Engine& Engine::Get() {
  if (!g_engine) {
    Log::Error("The engine is not running");
    std::abort();
  }
  return *g_engine;
}

Engine* Engine::TryGet() { return g_engine; }

namespace {

Static<std::map<std::type_index, void*>> s_provided{};

}  // namespace

void* Engine::Provided(std::type_index type) {
  auto found = s_provided->find(type);
  return found == s_provided->end() ? nullptr : found->second;
}

void Engine::SetProvided(std::type_index type, void* service) {
  if (service) {
    (*s_provided)[type] = service;
  } else {
    s_provided->erase(type);
  }
}

bool Engine::OnMainThread() {
  const std::thread::id main = g_mainThread.load();
  return main != std::thread::id() && main == std::this_thread::get_id();
}

std::vector<std::shared_ptr<EngineSystem>> Engine::Systems() const {
  // A copy, so a system added while the frame runs joins from the next phase on.
  return m_systems;
}

void Engine::AdvanceTime() {
  double now = m_clock->Seconds();
  double raw = std::max(0.0, now - m_lastClock);
  m_lastClock = now;
  ++m_time.frameCount;
  m_time.unscaledDeltaTime = static_cast<float>(raw);
  m_time.deltaTime = static_cast<float>(std::min(raw, static_cast<double>(m_time.maximumDeltaTime))) * m_time.timeScale;
  m_time.time += m_time.deltaTime;
  m_time.unscaledTime += raw;
  m_time.realtimeSinceStartup = now - m_startClock;
}

void Engine::RunFixedSteps() {
  m_fixedAccumulator += m_time.deltaTime;
  int steps = 0;
  while (m_fixedAccumulator >= m_time.fixedDeltaTime && m_time.fixedDeltaTime > 0) {
    m_fixedAccumulator -= m_time.fixedDeltaTime;
    if (steps++ >= m_config.maxFixedStepsPerFrame) {
      m_fixedAccumulator = 0;  // a long stall does not spiral into ever more steps
      break;
    }
    m_time.inFixedStep = true;
    m_time.fixedTime += m_time.fixedDeltaTime;
    m_world->RunFixedUpdate();
    for (auto& s : Systems()) s->FixedStep(*this, m_time.fixedDeltaTime);
    afterFixedStep.Invoke();
    m_time.inFixedStep = false;
  }
}

void Engine::Frame() {
  AdvanceTime();
  for (auto& s : Systems()) s->PollEvents(*this);
  RunFixedSteps();
  m_world->RunStart(m_time.frameCount);
  m_world->RunUpdate();
  m_coroutines.ResumeWaiting(m_time.frameCount, m_time.time, m_time.realtimeSinceStartup);
  m_world->RunLateUpdate();
  for (auto& s : Systems()) s->Render(*this);
  m_coroutines.ResumeEndOfFrame();
  m_world->DestroyQueued();
  m_scenes.ProcessDue();
  for (auto& s : Systems()) s->EndFrame(*this);
}

void Engine::LoadSceneNow(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= m_scenes.count()) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
    return;
  }
  m_scenes.LoadNow(buildIndex, LoadSceneMode::Single);
}

void Engine::SetPaused(bool paused) {
  if (m_paused == paused) return;
  m_paused = paused;
  m_world->ForEachEnabled([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::SetFocused(bool focused) {
  m_world->ForEachEnabled([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Engine::Quit() {
  m_quitRequested = true;
  if (m_quitNotified) return;
  m_quitNotified = true;
  m_world->ForEachEnabled([](Behaviour& b) { b.OnApplicationQuit(); });
}

bool Engine::SendMessage(const std::string& objectName, const std::string& method, const std::string& argument) {
  bool handled = false;
  m_world->ForEachObject(
      [&](GameObject& go) {
        if (handled || go.name != objectName) return;
        for (auto* b : go.GetComponents<Behaviour>()) {
          if (b->isActiveAndEnabled() && b->ReceiveMessage(method, argument)) handled = true;
        }
      },
      false);
  if (!handled) Log::Warning("SendMessage " + method + " to '" + objectName + "' has no receiver");
  return handled;
}

// ---- Time ----

TimeState& Time::State() { return Engine::Get().time(); }
float Time::deltaTime() {
  TimeState& t = State();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(State().inFixedStep ? State().fixedTime : State().time); }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float s) { State().fixedDeltaTime = s; }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float s) { State().timeScale = std::max(0.0f, s); }
int Time::frameCount() {
  Engine* e = Engine::TryGet();
  return e ? e->time().frameCount : 0;
}

int Application::targetFrameRate() { return Time::State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Time::State().targetFrameRate = fps; }
bool Application::isPlaying() { return Engine::TryGet() != nullptr; }
void Application::Quit() { Engine::Get().RequestQuit(); }

int QualitySettings::vSyncCount() { return Time::State().vSyncCount; }
void QualitySettings::SetVSyncCount(int c) { Time::State().vSyncCount = c; }

}  // namespace platform
