#include "content/Content.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "channel/ChannelClasses.h"
#include "content/catalogue/CaseCatalogue.h"
#include "content/catalogue/StepKinds.h"
#include "content/demo/DemoScene.h"
#include "content/minigames/analyse_dna/AnalyseDNAScene.h"
#include "content/minigames/draw/DrawScene.h"
#include "content/minigames/identification/IdentificationScenes.h"
#include "content/minigames/lie_detector/LieDetectorScene.h"
#include "content/minigames/mugshot/MugshotScene.h"
#include "content/minigames/photo/PhotoEvidenceTextures.h"
#include "content/minigames/photo/PhotoScene.h"
#include "content/minigames/puzzle/PuzzleScene.h"
#include "content/minigames/rotate/RotateScene.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/ContentFolder.h"
#include "content/scenes/MainScene.h"
#include "data/ConfigLoader.h"
#include "data/GameAssets.h"
#include "platform/audio/AudioClipLoader.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Localization.h"

namespace content {
namespace {

void LoadLocalization() {
  const std::string folder = ContentFolder::Path();
  if (folder.empty()) return;
  for (const char* language : {"en", "zh"}) {
    const std::string path = folder + "/localization/" + language + ".json";
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) platform::Localization::LoadTableFile(language, path);
  }
}

// The case files are checked against the game's assets (the photographs' shared textures).
void InstallCases() {
  const std::string folder = ContentFolder::Path();
  if (folder.empty()) return;
  GameAssets assets;
  std::string error;
  const std::string assetsFile = folder + "/config/" + ConfigLoader::kGameAssetsFile;
  if (!ConfigLoader::LoadGameAssets(assetsFile, assets, error)) {
    platform::Log::Error("Content - " + assetsFile + " not read (" + error + ")");
  }
  StepKinds::RegisterAll();
  CaseCatalogue::Install(folder + "/" + CaseCatalogue::kFolder, assets);
}

}  // namespace

void RegisterAll() {
  // The boot scene comes first: the program always starts through build index 0.
  platform::SceneManager::RegisterScene("InitScene", BootScene::Build);
  platform::SceneManager::RegisterScene("MainScene", MainScene::Build);
  platform::SceneManager::RegisterScene(DemoScene::kName, DemoScene::Build);
  platform::SceneManager::RegisterScene(MugshotScene::kName, MugshotScene::Build);
  platform::SceneManager::RegisterScene(PhotoScene::kName, PhotoScene::Build);
  platform::SceneManager::RegisterScene(DrawScene::kName, DrawScene::Build);
  platform::SceneManager::RegisterScene(LieDetectorScene::kName, LieDetectorScene::Build);
  IdentificationScenes::Register();
  platform::SceneManager::RegisterScene(PuzzleScene::kName, PuzzleScene::Build);
  platform::SceneManager::RegisterScene(RotateScene::kName, RotateScene::Build);
  platform::SceneManager::RegisterScene(AnalyseDNAScene::kName, AnalyseDNAScene::Build);
  Qx::ChannelClasses::Register();
  // Clips are found by name in the generated assets, with or without an audio device.
  platform::AudioClipLoader::Install();
  PhotoEvidenceTextures::Install();
  LoadLocalization();
  InstallCases();
}

}  // namespace content
