#include "content/minigames/identification/LineUpStep.h"

#include "minigames/identification/LineUpMinigameManager.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"

namespace content {

LineUpMinigameManager& LineUpStep::Build(const LineUpStepParams& params, platform::Transform* level) {
  platform::BuildScope build;
  platform::GameObject& step = platform::GameObject::Create("LineUpMinigame", level);
  step.SetActive(false);
  auto& manager = step.AddComponent<LineUpMinigameManager>();
  manager.m_trueIndex = params.trueIndex;
  for (const std::string& clue : params.clues)
    manager.m_clues.push_back(platform::Resources::Load<platform::Sprite>(clue));
  return manager;
}

}  // namespace content
