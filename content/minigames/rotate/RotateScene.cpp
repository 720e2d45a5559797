/*
 * Puts a single rotate step, built from default parameters, on its own with its panel and a player
 * that operates it.
 */
#include "content/minigames/rotate/RotateScene.h"

#include "content/minigames/MinigameShowcase.h"
#include "content/minigames/rotate/RotateStep.h"
#include "minigames/rotate/RotateAutoPlayer.h"
#include "minigames/rotate/RotateMinigameManager.h"
#include "minigames/rotate/RotateMinigamePanel.h"
#include "platform/core/GameObject.h"

namespace content {

void RotateScene::Build() {
  RotateMinigameManager* rotate = nullptr;
  RotateMinigamePanel* panel = nullptr;
  // The level callback dereferences panel, which the canvas callback sets, so the canvas has to be
  // built first. Both write to locals that are read after the call.
  MinigameShowcase::Build(
      [&](platform::Transform& level) -> AMinigameManager& {
        return *(rotate = &RotateStep::Build({}, &level, *panel));
      },
      [&](platform::Transform& canvas) -> Tarvel::UI::AUIPanel& {
        panel = &RotateStep::BuildPanel(canvas);
        RotateMinigameManager::attachedUI = panel;
        return *panel;
      });
  auto& player = platform::GameObject::Create("AutoPlayer").AddComponent<RotateAutoPlayer>();
  player.minigame = rotate;
  player.startDelay = 1.0f;  // the glass and the hint as the player first sees them
}

}  // namespace content
