/*
 * Registers three scenes by name and builds each from a step, its panel and an automatic player.
 * The builders follow one pattern: MinigameShowcase::Build receives a callback that makes the step
 * and one that makes the panel, and the first also records the step's address in a local. The
 * panel callback stores its panel in the manager class's static attachedUI, which is how step and
 * panel are joined. The player is created last, because it needs the recorded address.
 */
#include "content/minigames/identification/IdentificationScenes.h"

#include "content/minigames/MinigameShowcase.h"
#include "content/minigames/identification/ChoicePanelContent.h"
#include "content/minigames/identification/ChoiceStep.h"
#include "content/minigames/identification/LineUpPanelContent.h"
#include "content/minigames/identification/LineUpStep.h"
#include "content/minigames/identification/WitnessPanelContent.h"
#include "content/minigames/identification/WitnessStep.h"
#include "minigames/identification/ChoiceAutoPlayer.h"
#include "minigames/identification/LineUpAutoPlayer.h"
#include "minigames/identification/WitnessAutoPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace content {

void IdentificationScenes::Register() {
  platform::SceneManager::RegisterScene(kLineUp, BuildLineUp);
  platform::SceneManager::RegisterScene(kWitness, BuildWitness);
  platform::SceneManager::RegisterScene(kChoice, BuildChoice);
}

void IdentificationScenes::BuildLineUp() {
  LineUpStepParams params;
  // Counted from zero in the panel's default line-up, so the guilty one is "vilain-21", whose
  // plate reads 3.
  params.trueIndex = 2;
  LineUpMinigameManager* step = nullptr;
  // The first callback captures the local step by reference, so it has to run before this function
  // returns. The second captures nothing and works through the static member alone.
  MinigameShowcase::Build(
      [&](platform::Transform& level) -> AMinigameManager& { return *(step = &LineUpStep::Build(params, &level)); },
      [](platform::Transform& canvas) -> Tarvel::UI::AUIPanel& {
        LineUpMinigamePanel& panel = LineUpPanelContent::Build(canvas);
        LineUpMinigameManager::attachedUI = panel;
        return panel;
      });
  // This must follow the showcase: step is null until the first callback has run.
  platform::GameObject::Create("AutoPlayer").AddComponent<LineUpAutoPlayer>().minigame = step;
}

void IdentificationScenes::BuildWitness() {
  WitnessMinigameManager* step = nullptr;
  MinigameShowcase::Build(
      [&](platform::Transform& level) -> AMinigameManager& { return *(step = &WitnessStep::Build({}, &level)); },
      [](platform::Transform& canvas) -> Tarvel::UI::AUIPanel& {
        WitnessMinigamePanel& panel = WitnessPanelContent::Build(canvas);
        WitnessMinigameManager::attachedUI = panel;
        return panel;
      });
  platform::GameObject::Create("AutoPlayer").AddComponent<WitnessAutoPlayer>().minigame = step;
}

void IdentificationScenes::BuildChoice() {
  ChoiceMinigameManager* step = nullptr;
  MinigameShowcase::Build(
      [&](platform::Transform& level) -> AMinigameManager& { return *(step = &ChoiceStep::Build({}, &level)); },
      [](platform::Transform& canvas) -> Tarvel::UI::AUIPanel& {
        ChoiceMinigamePanel& panel = ChoicePanelContent::Build(canvas);
        // The member is static, shared by all managers of this type, so building another panel
        // this way replaces the one set before.
        ChoiceMinigameManager::attachedUI = panel;
        return panel;
      });
  platform::GameObject::Create("AutoPlayer").AddComponent<ChoiceAutoPlayer>().minigame = step;
}

}  // namespace content
