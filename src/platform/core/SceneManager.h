#pragma once
// Scenes are made by registered builder functions; loading "MainScene" runs its builder.
// A load in place of the current scenes happens at the end of the frame; an
// asynchronous one a frame later.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"

namespace platform {

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
 public:
  bool isDone = false;
  float progress = 0;
  bool allowSceneActivation = true;
  Event<> completed;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;

  // The build index is the order of registration (the boot scene first).
  static int RegisterScene(const std::string& name, Builder builder);
  static int sceneCountInBuildSettings();
  static std::string NameOfBuildIndex(int buildIndex);

  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

  static Scene& GetActiveScene();
  static int sceneCount();

  static inline Static<Event<Scene&, LoadSceneMode>> sceneLoaded;
};

// The engine's side of scene loading.
class SceneLoader {
 public:
  int Register(const std::string& name, SceneManager::Builder builder);
  int IndexOf(const std::string& name) const;
  int count() const { return static_cast<int>(m_entries.size()); }
  std::string NameOf(int index) const;

  std::shared_ptr<AsyncOperation> Request(int buildIndex, LoadSceneMode mode, int delayFrames);
  // Runs the loads that are due (end of frame).
  void ProcessDue();
  // Loads now (boot).
  void LoadNow(int buildIndex, LoadSceneMode mode);

 private:
  struct Entry {
    std::string name;
    SceneManager::Builder builder;
  };
  struct Pending {
    int buildIndex;
    LoadSceneMode mode;
    int framesLeft;
    std::shared_ptr<AsyncOperation> operation;
  };
  std::vector<Entry> m_entries;
  std::vector<Pending> m_pending;
};

}  // namespace platform
