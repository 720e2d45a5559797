#include "content/minigames/identification/WitnessStep.h"

#include "minigames/identification/WitnessMinigameManager.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"

namespace content {

WitnessMinigameManager& WitnessStep::Build(const WitnessStepParams& params, platform::Transform* level) {
  platform::BuildScope build;
  platform::GameObject& step = platform::GameObject::Create("WitnessMinigame", level);
  step.SetActive(false);
  auto& manager = step.AddComponent<WitnessMinigameManager>();
  manager.m_witnessType = params.type;
  manager.m_witness = platform::Resources::Load<platform::Sprite>(params.witness);
  for (const WitnessClueParams& clue : params.clues) {
    manager.m_clues.push_back({platform::Resources::Load<platform::Sprite>(clue.picture), clue.partsActive});
  }
  return manager;
}

}  // namespace content
