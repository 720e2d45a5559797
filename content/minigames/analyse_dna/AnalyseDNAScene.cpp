/*
 * Sets up a showcase with the step as its level and the panel on its canvas, attaches the panel to
 * the manager type, and adds an automatic player for the manager.
 */
#include "content/minigames/analyse_dna/AnalyseDNAScene.h"

#include "content/minigames/MinigameShowcase.h"
#include "content/minigames/analyse_dna/AnalyseDNAPanelContent.h"
#include "content/minigames/analyse_dna/AnalyseDNAStep.h"
#include "minigames/analyse_dna/AnalyseDNAAutoPlayer.h"
#include "platform/core/GameObject.h"

namespace content {

void AnalyseDNAScene::Build() {
  AnalyseDNAStepRecord record;
  record.recipe = {0.25f, 0.5f, 0.8f};
  record.dnaPicture = "adn-3";
  record.facePicture = "vilain-7";
  // Filled in by the first callback while the showcase builds, so the player can be given the
  // manager only after that call.
  AnalyseDNAMinigameManager* dna = nullptr;
  MinigameShowcase::Build(
      [&](platform::Transform& level) -> AMinigameManager& { return *(dna = &AnalyseDNAStep::Build(&level, record)); },
      [](platform::Transform& canvas) -> Tarvel::UI::AUIPanel& {
        AnalyseDNAMinigamePanel& panel = AnalyseDNAPanelContent::Build(canvas);
        AnalyseDNAMinigameManager::attachedUI = panel;
        return panel;
      });
  platform::GameObject::Create("AutoPlayer").AddComponent<AnalyseDNAAutoPlayer>().minigame = dna;
}

}  // namespace content
