#include "content/minigames/mugshot/MugshotScene.h"

#include "content/minigames/MinigameShowcase.h"
#include "content/minigames/mugshot/MugshotPanelContent.h"
#include "content/minigames/mugshot/MugshotStep.h"
#include "minigames/mugshot/MugshotAutoPlayer.h"
#include "platform/core/GameObject.h"

namespace content {

void MugshotScene::Build() {
  MugshotStepRecord record;
  record.type = MugshotType::Face;
  record.targetIndex = 12;
  record.activeParts = {true, true, false, true, true};
  MugshotMinigameManager* mugshot = nullptr;
  MinigameShowcase::Build(
      [&](platform::Transform& level) -> AMinigameManager& { return *(mugshot = &MugshotStep::Build(&level, record)); },
      [](platform::Transform& canvas) -> Tarvel::UI::AUIPanel& {
        MugshotMinigamePanel& panel = MugshotPanelContent::Build(canvas);
        MugshotMinigameManager::attachedUI = panel;
        return panel;
      });
  platform::GameObject::Create("AutoPlayer").AddComponent<MugshotAutoPlayer>().minigame = mugshot;
}

}  // namespace content
