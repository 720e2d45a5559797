#include "app/ASceneManager.h"

#include "app/ApplicationManager.h"
#include "platform/core/SceneManager.h"
#include "ui/AUIManager.h"

std::string ASceneManager::SceneName(Scene scene) {
  switch (scene) {
    case Scene::InitScene:
      return "InitScene";
    case Scene::MainScene:
      return "MainScene";
  }
  return "";
}

void ASceneManager::Awake() {
  // The game always starts through the first scene, which makes the application manager.
  if (!ApplicationManager::isInitialized()) {
    platform::SceneManager::LoadScene(0);
    return;
  }
  ApplicationManager::SetCurrentSceneManager(this);
  if (Tarvel::UI::AUIManager* ui = m_UIManager.get()) ui->SetSceneManager(this);
}
