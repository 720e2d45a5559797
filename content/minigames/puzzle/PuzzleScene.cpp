#include "content/minigames/puzzle/PuzzleScene.h"

#include "content/minigames/MinigameShowcase.h"
#include "content/minigames/puzzle/PuzzleStep.h"
#include "minigames/puzzle/PuzzleAutoPlayer.h"
#include "minigames/puzzle/PuzzleMinigameManager.h"
#include "minigames/puzzle/PuzzleMinigamePanel.h"
#include "platform/core/GameObject.h"

namespace content {

void PuzzleScene::Build() {
  PuzzleMinigameManager* puzzle = nullptr;
  MinigameShowcase::Build(
      [&](platform::Transform& level) -> AMinigameManager& { return *(puzzle = &PuzzleStep::Build({}, &level)); },
      [](platform::Transform& canvas) -> Tarvel::UI::AUIPanel& {
        PuzzleMinigamePanel& panel = PuzzleStep::BuildPanel(canvas);
        PuzzleMinigameManager::attachedUI = panel;
        return panel;
      });
  platform::GameObject::Create("AutoPlayer").AddComponent<PuzzleAutoPlayer>().minigame = puzzle;
}

}  // namespace content
