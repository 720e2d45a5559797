// One frame of the find step while a finger rests on a weapon button (the step is decided
// on the first tap; later frames are the panel's idle frame), and of the collect step while
// a finger is held on bare ground of the crime scene; logic alone and drawn at 540 x 960
// (see MinigameFrame.h).
#include "app/ApplicationManager.h"
#include "bench/MinigameFrame.h"
#include "content/minigames/find/CollectStep.h"
#include "content/minigames/find/FindStep.h"
#include "data/GameAssets.h"
#include "minigames/find/CollectMinigameManager.h"
#include "minigames/find/CollectMinigamePanel.h"
#include "minigames/find/FindMinigameManager.h"
#include "minigames/find/FindMinigamePanel.h"

namespace {

constexpr glm::vec3 kWeapon{0.0f, -2.8f, 0.0f};
constexpr glm::vec3 kBareGround{0.0f, 0.4f, 0.0f};

void StartFind(support::MinigameWorld& world) {
  ApplicationManager::assets()->photoEvidencesRenderTexture = {"PhotoEvidence0"};
  FindMinigamePanel& panel = world.AddPanel(content::FindStep::BuildPanel(world.canvas()));
  FindMinigameManager::attachedUI = &panel;
  FindMinigameManager& step = content::FindStep::Build({}, &world.levelRoot());
  world.StartCase({&step});
}

void StartCollect(support::MinigameWorld& world) {
  CollectMinigamePanel& panel = world.AddPanel(content::CollectStep::BuildPanel(world.canvas()));
  CollectMinigameManager::attachedUI = &panel;
  CollectMinigameManager& step = content::CollectStep::Build({}, &world.levelRoot());
  world.StartCase({&step});
}

void FindLogicFrame(benchmark::State& state) { minigamebench::LogicFrame(state, StartFind, kWeapon); }
void FindSoftwareFrame(benchmark::State& state) { minigamebench::SoftwareFrame(state, StartFind, kWeapon); }
void CollectLogicFrame(benchmark::State& state) { minigamebench::LogicFrame(state, StartCollect, kBareGround); }
void CollectSoftwareFrame(benchmark::State& state) { minigamebench::SoftwareFrame(state, StartCollect, kBareGround); }

BENCHMARK(FindLogicFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(FindSoftwareFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CollectLogicFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CollectSoftwareFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
