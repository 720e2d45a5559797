#include "game/GameManager.h"

#include <memory>
#include <string>

#include "app/ApplicationManager.h"
#include "data/GameAssets.h"
#include "data/GameDatas.h"
#include "game/CurrentSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Resources.h"
#include "platform/input/Input.h"
#include "services/GameEvents.h"

namespace {

struct LevelChoice {
  std::shared_ptr<platform::Prefab> asset;
  std::string modeName;
};

// Entry `levelID` of the old regular cases, or none.
std::shared_ptr<platform::Prefab> OldLevel(int32_t levelID) {
  GameAssets* assets = ApplicationManager::assets();
  if (!assets || levelID < 0 || levelID >= static_cast<int32_t>(assets->levels.size())) return nullptr;
  return platform::Resources::Load<platform::Prefab>(assets->levels[static_cast<size_t>(levelID)]);
}

LevelChoice ChooseLevel(int32_t levelID, CaseType caseType) {
  switch (caseType) {
    case CaseType::FamousCase:
      return {ApplicationManager::GetAssetFamousLevel(levelID), "famous"};
    case CaseType::VIPCase:
      return {ApplicationManager::GetAssetVipLevel(levelID), "vip"};
    case CaseType::SecretCase:
      return {ApplicationManager::GetAssetSecretLevel(levelID), "secret"};
    case CaseType::NormalCase:
    case CaseType::ColdCase:
      break;
  }
  return {CurrentSettings::Game().useOldLevel ? OldLevel(levelID) : ApplicationManager::GetAssetNewLevel(levelID),
          "classic"};
}

}  // namespace

void GameManager::StartGame(int32_t levelID, CaseType caseType) { LoadLevel(levelID, caseType); }

void GameManager::LoadLevel(int32_t levelID, CaseType caseType) {
  platform::Log::Info("load level " + std::to_string(levelID));
  UnLoadLevel();
  const LevelChoice choice = ChooseLevel(levelID, caseType);
  platform::GameObject* object = choice.asset ? platform::Instantiate(choice.asset) : nullptr;
  Level* level = object ? object->GetComponent<Level>() : nullptr;
  if (!level) {
    // A case the content does not hold: nothing to play, and nothing left half loaded.
    platform::Log::Error("no level asset for case " + std::to_string(levelID));
    if (object) platform::Object::Destroy(*object);
    return;
  }
  m_currentLevel = level;
  GameDatas* datas = ApplicationManager::datas();
  GameEvents::StartGame(choice.modeName, datas ? datas->levelFinishedCount() : 0, level->caseType);
  level->Init(levelID);
}

void GameManager::UnLoadLevel() {
  if (Level* level = m_currentLevel.get()) platform::Object::Destroy(level->gameObject());
  m_currentLevel.reset();
}

void GameManager::LevelComplete() { OnLevelEnd->Invoke(true); }

void GameManager::LevelFailed() { OnLevelEnd->Invoke(false); }

void GameManager::Update() {
  // Debug key: play the tutorial again.
  if (platform::Input::GetKeyDown(platform::KeyCode::T)) {
    if (GameDatas* datas = ApplicationManager::datas()) datas->haveCompleteTutorial(false);
  }
}
