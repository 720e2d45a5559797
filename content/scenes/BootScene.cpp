#include "content/scenes/BootScene.h"

#include <memory>
#include <string>

#include "app/ApplicationManager.h"
#include "app/InitSceneManager.h"
#include "app/LoadingScene.h"
#include "audio/AudioHooks.h"
#include "content/scenes/ContentFolder.h"
#include "content/scenes/PublisherTestProject.h"
#include "data/ConfigLoader.h"
#include "data/GameAssets.h"
#include "data/GameConfig.h"
#include "data/GameDatas.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/setup/DeviceServices.h"
#include "services/ABTesting.h"
#include "services/ServicesConfig.h"
#include "services/UserDataInfos.h"

namespace content {
namespace {

// The crash reporter's app id; the reports of a test build are marked as debug ones.
constexpr const char* kCrashReporterAppId = "5f3c9a1e7b";

void LoadConfiguration(GameConfig& config, GameAssets& assets) {
  const std::string folder = ContentFolder::Path();
  std::string error;
  if (folder.empty() || !ConfigLoader::Load(folder + "/config", config, assets, error)) {
    platform::Log::Error("BootScene - configuration not loaded (" + error + "); using the defaults");
  }
  platform::DeviceServices* devices = platform::Engine::Find<platform::DeviceServices>();
  if (devices) config.remoteSettings = devices->remoteSettings.get();
}

// The service layer's settings: the A/B tests, the attribution key and the privacy address.
void LoadServices(const GameConfig& config) {
  Brannock::Services::MetaGame::UserDataInfos::UserDataInfos::applicationVersion = config.application.version;
  const std::string folder = ContentFolder::Path();
  std::string error;
  auto services =
      folder.empty() ? std::nullopt : ServicesConfig::Load(folder + "/config/" + ServicesConfig::kFile, error);
  if (!services) {
    platform::Log::Error("BootScene - service settings not loaded (" + error + ")");
    return;
  }
  services->Apply();
  // The experiments outlive the boot scene, as the found-or-created one would.
  auto& holder = platform::GameObject::Create("ABTesting");
  holder.AddComponent<ABTesting>().abTestingConfigs = services->abTests;
  platform::Object::DontDestroyOnLoad(holder);
}

}  // namespace

void BootScene::Build() {
  auto config = std::make_shared<GameConfig>();
  auto assets = std::make_shared<GameAssets>();
  LoadConfiguration(*config, *assets);
  LoadServices(*config);
  // The sound settings drive the engine's mixer; muting reaches the scenes' sources.
  AudioHooks::BindAll(*assets);
  auto datas = std::make_shared<GameDatas>();
  datas->assets = assets.get();

  ApplicationManager& manager = platform::GameObject::Create("ApplicationManager").AddComponent<ApplicationManager>();
  manager.m_gameConfig = config;
  manager.m_gameAssets = assets;
  manager.m_gameDatas = datas;

  platform::GameObject::Create("InitSceneManager").AddComponent<InitSceneManager>();

  LoadingScene& loading = platform::GameObject::Create("LoadingScene").AddComponent<LoadingScene>();
  loading.m_crashReporterAppId = kCrashReporterAppId;
  loading.m_debugProjectId = PublisherTestProject::kProjectId;
}

}  // namespace content
