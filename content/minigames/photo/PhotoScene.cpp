#include "content/minigames/photo/PhotoScene.h"

#include <memory>
#include <string>

#include "app/ApplicationManager.h"
#include "content/minigames/MinigameShowcase.h"
#include "content/minigames/photo/PhotoPanelContent.h"
#include "content/minigames/photo/PhotoStep.h"
#include "content/scenes/ContentFolder.h"
#include "data/ConfigLoader.h"
#include "data/GameAssets.h"
#include "data/GameConfig.h"
#include "data/GameDatas.h"
#include "minigames/photo/PhotoAutoPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace content {
namespace {

void EnsureApplicationManager() {
  if (ApplicationManager::singleton()) return;
  auto config = std::make_shared<GameConfig>();
  auto assets = std::make_shared<GameAssets>();
  std::string error;
  if (!ConfigLoader::Load(ContentFolder::Path() + "/config", *config, *assets, error)) {
    platform::Log::Error("PhotoScene - configuration not loaded (" + error + ")");
  }
  auto datas = std::make_shared<GameDatas>();
  datas->assets = assets.get();
  ApplicationManager& manager = platform::GameObject::Create("ApplicationManager").AddComponent<ApplicationManager>();
  manager.m_gameConfig = config;
  manager.m_gameAssets = assets;
  manager.m_gameDatas = datas;
}

PhotoStepRecord Scene() {
  PhotoStepRecord record;
  record.background = "bg/room";
  record.evidences = {
      {"clues/footprint", {-1.6f, 2.2f}, 0}, {"clues/glove", {1.5f, 0.6f}, 1}, {"clues/cigarette", {-0.8f, -1.2f}, 2}};
  return record;
}

}  // namespace

void PhotoScene::Build() {
  EnsureApplicationManager();
  PhotoMinigameManager* photo = nullptr;
  MinigameShowcase::Build(
      [&](platform::Transform& level) -> AMinigameManager& { return *(photo = &PhotoStep::Build(&level, Scene())); },
      [](platform::Transform& canvas) -> Tarvel::UI::AUIPanel& {
        PhotoMinigamePanel& panel = PhotoPanelContent::Build(canvas, 3);
        PhotoMinigameManager::attachedUI = panel;
        return panel;
      });
  platform::GameObject::Create("AutoPlayer").AddComponent<PhotoAutoPlayer>().minigame = photo;
}

}  // namespace content
