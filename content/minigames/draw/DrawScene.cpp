/*
 * Shows the draw step with its default parameters and its panel in a showcase, then gives the
 * manager to an automatic player.
 */
#include "content/minigames/draw/DrawScene.h"

#include "content/minigames/MinigameShowcase.h"
#include "content/minigames/draw/DrawStep.h"
#include "minigames/draw/DrawAutoPlayer.h"
#include "minigames/draw/DrawMinigameManager.h"
#include "minigames/draw/DrawMinigamePanel.h"
#include "platform/core/GameObject.h"

namespace content {

void DrawScene::Build() {
  // Set inside the level callback; it is null until the showcase has run that, so the player is
  // wired last.
  DrawMinigameManager* draw = nullptr;
  MinigameShowcase::Build(
      [&](platform::Transform& level) -> AMinigameManager& { return *(draw = &DrawStep::Build({}, &level)); },
      [](platform::Transform& canvas) -> Tarvel::UI::AUIPanel& {
        DrawMinigamePanel& panel = DrawStep::BuildPanel(canvas);
        DrawMinigameManager::attachedUI = panel;
        return panel;
      });
  platform::GameObject::Create("AutoPlayer").AddComponent<DrawAutoPlayer>().minigame = draw;
}

}  // namespace content
