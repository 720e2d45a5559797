#include "content/minigames/lie_detector/LieDetectorScene.h"

#include "content/minigames/MinigameShowcase.h"
#include "content/minigames/lie_detector/LieDetectorStep.h"
#include "minigames/lie_detector/LieDetectorAutoPlayer.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigameManager.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigamePanel.h"
#include "platform/core/GameObject.h"

namespace content {

void LieDetectorScene::Build() {
  LieDetectorStepParams params;
  params.leftSuspect = "vilain-17";
  params.rightSuspect = "vilain-42";
  params.isLeftSuspect = false;
  LieDetectorCulpritMinigameManager* step = nullptr;
  MinigameShowcase::Build(
      [&](platform::Transform& level) -> AMinigameManager& {
        return *(step = &LieDetectorStep::Build(params, &level));
      },
      [](platform::Transform& canvas) -> Tarvel::UI::AUIPanel& {
        LieDetectorCulpritMinigamePanel& panel = LieDetectorStep::BuildPanel(canvas);
        LieDetectorCulpritMinigameManager::attachedUI = panel;
        return panel;
      });
  platform::GameObject::Create("AutoPlayer").AddComponent<LieDetectorAutoPlayer>().minigame = step;
}

}  // namespace content
