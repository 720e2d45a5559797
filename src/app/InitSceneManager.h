#pragma once
// The manager of the first scene. The scene's content may call ContinueLoading to move on to
// the main scene after a short pause.
#include "app/ASceneManager.h"
#include "platform/core/Coroutine.h"

class InitSceneManager : public ASceneManager {
 public:
  Scene m_sceneToLoadAfterInit = Scene::InitScene;

  void ContinueLoading();

 private:
  platform::Coroutine ContinueLoadingAfterPause();
};
