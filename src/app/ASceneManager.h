#pragma once
// The manager of a scene. Every scene has one; when its object is created it checks that the
// game booted through the first scene (otherwise it loads that scene and does nothing else)
// and registers itself as the current scene manager.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"

namespace Tarvel::UI {
class AUIManager;
}

class ASceneManager : public platform::Behaviour {
 public:
  // The game's scenes; a value's name is the scene's name.
  enum class Scene { InitScene = 0, MainScene = 1 };
  static std::string SceneName(Scene scene);

  // set by content: the scene's UI manager, when it has one
  platform::Ref<Tarvel::UI::AUIManager> m_UIManager;

  // Raised by the main scene's manager once the scene is ready.
  static inline platform::Static<platform::Event<>> onSceneReady;

  virtual Tarvel::UI::AUIManager* UI() const { return m_UIManager.get(); }
  void Awake() override;
  void Start() override {}
  virtual void OnQuit() {}

 protected:
  ASceneManager() = default;
};
