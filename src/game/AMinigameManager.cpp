#include "game/AMinigameManager.h"

#include <glm/vec3.hpp>

#include "game/FXManager.h"
#include "game/Level.h"
#include "game/LoseRVPopup.h"
#include "platform/core/GameObject.h"

std::shared_ptr<platform::Sprite> AMinigameManager::GetClueSprite() { return nullptr; }

std::shared_ptr<platform::Sprite> AMinigameManager::GetSuspectSprite() { return nullptr; }

void AMinigameManager::Init(int32_t stepIndex) {
  // The camera looks at the step's own part of the level.
  if (FXManager* fx = FXManager::Instance()) {
    const glm::vec3 position = transform().position();
    fx->SetCameraPos(glm::vec3(position.x, position.y, -3.0f), false);
  }
  onInit->Invoke(GetSubmenuType(), stepIndex);
  LoseRVPopup::onSecondChanceGranted->Add(this, &AMinigameManager::OnSecondChanceGranted);
}

void AMinigameManager::OnDestroy() {
  LoseRVPopup::onSecondChanceGranted->Remove(this, &AMinigameManager::OnSecondChanceGranted);
}

void AMinigameManager::OnSecondChanceGranted() {}

void AMinigameManager::Finish(bool win, float delay) {
  if (*Level::minigameSkipped || *Level::minigameFinished) return;
  Level::minigameFinished = true;
  StartCoroutine(RaiseFinishedAfter(win, delay));
}

platform::Coroutine AMinigameManager::RaiseFinishedAfter(bool win, float delay) {
  co_await platform::WaitForSeconds{delay};
  onFinishedDelay->Invoke(win);
}
