// One frame of the lie detector while both traces scroll and their pens follow them, a
// finger resting on the liar's button without lifting; logic alone and drawn at 540 x 960
// (see MinigameFrame.h).
#include "bench/MinigameFrame.h"
#include "content/minigames/lie_detector/LieDetectorStep.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigameManager.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigamePanel.h"

namespace {

constexpr glm::vec3 kFinger{-1.4f, 0.15f, 0.0f};

void StartLieDetector(support::MinigameWorld& world) {
  LieDetectorCulpritMinigameManager::attachedUI = &world.AddPanel(content::LieDetectorStep::BuildPanel(world.canvas()));
  LieDetectorCulpritMinigameManager& step = content::LieDetectorStep::Build({}, &world.levelRoot());
  world.StartCase({&step});
  // Into the liar's first spike, with both traces across their paper.
  world.world().StepSeconds(2.6, 1.0 / 60.0);
}

void LieDetectorLogicFrame(benchmark::State& state) { minigamebench::LogicFrame(state, StartLieDetector, kFinger); }
void LieDetectorSoftwareFrame(benchmark::State& state) {
  minigamebench::SoftwareFrame(state, StartLieDetector, kFinger);
}

BENCHMARK(LieDetectorLogicFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LieDetectorSoftwareFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
