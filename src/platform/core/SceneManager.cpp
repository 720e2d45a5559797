#include "platform/core/SceneManager.h"
#include "platform/core/BuildScope.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

int SceneLoader::Register(const std::string& name, SceneManager::Builder builder) {
  int existing = IndexOf(name);
  if (existing >= 0) {
    m_entries[static_cast<size_t>(existing)].builder = std::move(builder);
    return existing;
  }
  m_entries.push_back({name, std::move(builder)});
  return count() - 1;
}

int SceneLoader::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < m_entries.size(); ++i) {
    if (m_entries[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::string SceneLoader::NameOf(int index) const {
  if (index < 0 || index >= count()) return "";
  return m_entries[static_cast<size_t>(index)].name;
}

std::shared_ptr<AsyncOperation> SceneLoader::Request(int buildIndex, LoadSceneMode mode, int delayFrames) {
  auto op = std::make_shared<AsyncOperation>();
  if (buildIndex < 0 || buildIndex >= count()) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " couldn't be loaded because it is not registered");
    op->isDone = true;
    op->progress = 1;
    return op;
  }
  m_pending.push_back({buildIndex, mode, delayFrames, op});
  return op;
}

void SceneLoader::ProcessDue() {
  auto pending = std::move(m_pending);
  m_pending.clear();
  std::vector<Pending> later;
  for (auto& p : pending) {
    if (p.framesLeft > 0 || !p.operation->allowSceneActivation) {
      if (p.framesLeft > 0) --p.framesLeft;
      p.operation->progress = 0.9f;
      later.push_back(p);
      continue;
    }
    LoadNow(p.buildIndex, p.mode);
    p.operation->progress = 1;
    p.operation->isDone = true;
    p.operation->completed.Invoke();
  }
  later.insert(later.end(), m_pending.begin(), m_pending.end());
  m_pending = std::move(later);
}

void SceneLoader::LoadNow(int buildIndex, LoadSceneMode mode) {
  World& world = Engine::Get().world();
  if (mode == LoadSceneMode::Single) {
    for (Scene* s : world.LoadedScenes()) world.UnloadScene(*s);
  }
  const Entry& entry = m_entries[static_cast<size_t>(buildIndex)];
  Scene* previous = mode == LoadSceneMode::Additive ? world.activeSceneOrNull() : nullptr;
  Scene& scene = world.CreateScene(entry.name, buildIndex);
  // The builder places its objects in the new scene; an additive load then gives the
  // active scene back.
  world.SetActiveScene(scene);
  {
    BuildScope build;
    if (entry.builder) entry.builder();
  }
  if (previous) world.SetActiveScene(*previous);
  SceneManager::sceneLoaded->Invoke(scene, mode);
}

int SceneManager::RegisterScene(const std::string& name, Builder builder) {
  return Engine::Get().scenes().Register(name, std::move(builder));
}

int SceneManager::sceneCountInBuildSettings() { return Engine::Get().scenes().count(); }
std::string SceneManager::NameOfBuildIndex(int i) { return Engine::Get().scenes().NameOf(i); }

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  int index = Engine::Get().scenes().IndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
    return;
  }
  LoadScene(index, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  Engine::Get().scenes().Request(buildIndex, mode, 0);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  int index = Engine::Get().scenes().IndexOf(name);
  if (index < 0) Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
  return Engine::Get().scenes().Request(index, mode, 1);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  return Engine::Get().scenes().Request(buildIndex, mode, 1);
}

Scene& SceneManager::GetActiveScene() { return Engine::Get().world().activeScene(); }

int SceneManager::sceneCount() { return static_cast<int>(Engine::Get().world().LoadedScenes().size()); }

}  // namespace platform
