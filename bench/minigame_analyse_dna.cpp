// One frame of the analyse DNA step while the built-in player pours (drops falling under the
// physics, the layers easing, the metaballs picture drawn and composited); logic alone and
// drawn at 540 x 960 (see MinigameFrame.h).
#include "bench/MinigameFrame.h"
#include "content/minigames/analyse_dna/AnalyseDNAPanelContent.h"
#include "content/minigames/analyse_dna/AnalyseDNAStep.h"
#include "minigames/analyse_dna/AnalyseDNAAutoPlayer.h"
#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"
#include "minigames/analyse_dna/AnalyseDNAMinigamePanel.h"

namespace {

constexpr glm::vec3 kTube{0.55f, 0.0f, 0.0f};

void StartAnalyseDNA(support::MinigameWorld& world) {
  AnalyseDNAMinigamePanel& panel = content::AnalyseDNAPanelContent::Build(world.canvas());
  world.AddPanel(panel);
  AnalyseDNAMinigameManager::attachedUI = &panel;
  AnalyseDNAMinigameManager& step = content::AnalyseDNAStep::Build(&world.levelRoot());
  world.StartCase({&step});
  platform::GameObject::Create("AutoPlayer").AddComponent<AnalyseDNAAutoPlayer>().minigame = step;
}

void AnalyseDNALogicFrame(benchmark::State& state) { minigamebench::LogicFrame(state, StartAnalyseDNA, kTube); }
void AnalyseDNASoftwareFrame(benchmark::State& state) { minigamebench::SoftwareFrame(state, StartAnalyseDNA, kTube); }

BENCHMARK(AnalyseDNALogicFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(AnalyseDNASoftwareFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
