#include "app/InitSceneManager.h"

#include "app/ApplicationManager.h"

void InitSceneManager::ContinueLoading() { StartCoroutine(ContinueLoadingAfterPause()); }

platform::Coroutine InitSceneManager::ContinueLoadingAfterPause() {
  co_await platform::WaitForSeconds{0.01};
  m_sceneToLoadAfterInit = Scene::MainScene;
  ApplicationManager::LoadScene(m_sceneToLoadAfterInit);
}
