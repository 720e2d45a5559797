#include "content/catalogue/StepPlayer.h"

#include "game/FXManager.h"
#include "game/Level.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace content {

void StepPlayer::Update() {
  AMinigameManager* current = step.get();
  if (!current || !current->gameObject().activeInHierarchy()) return;
  if (*Level::minigameFinished) {
    m_resultGiven = true;
    return;
  }
  if (m_resultGiven) {
    // The step runs again after its result: a second chance.
    m_resultGiven = false;
    m_done = false;
    if (restart) restart();
  }
  platform::InputSystem* input = platform::Engine::Find<platform::InputSystem>();
  if (m_done || !play || !input || *FXManager::IsFading) return;
  m_done = !play(*input);
}

}  // namespace content
