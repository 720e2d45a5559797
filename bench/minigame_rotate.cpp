// One frame of the rotate step while the finger turns the glass round in small circles (the
// trace stays hidden, so every frame asks the physics whether it is seen), logic alone and
// drawn at 540 x 960 (see MinigameFrame.h).
#include "bench/MinigameFrame.h"
#include "content/minigames/rotate/RotateStep.h"
#include "minigames/rotate/RotateMinigameManager.h"
#include "minigames/rotate/RotateMinigamePanel.h"

namespace {

constexpr glm::vec3 kFinger{0.0f, -1.0f, 0.0f};

void StartRotate(support::MinigameWorld& world) {
  RotateMinigamePanel& panel = world.AddPanel(content::RotateStep::BuildPanel(world.canvas()));
  RotateMinigameManager::attachedUI = &panel;
  content::RotateStepParams params;
  params.startRotation = {0.0f, 180.0f, 0.0f};
  world.StartCase({&content::RotateStep::Build(params, &world.levelRoot(), panel)});
}

void RotateLogicFrame(benchmark::State& state) { minigamebench::LogicFrame(state, StartRotate, kFinger); }
void RotateSoftwareFrame(benchmark::State& state) { minigamebench::SoftwareFrame(state, StartRotate, kFinger); }

BENCHMARK(RotateLogicFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(RotateSoftwareFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
