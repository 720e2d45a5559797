// One frame of the draw-body step while a finger is held (a point of the outline drawn each
// frame), logic alone and drawn at 540 x 960 (see MinigameFrame.h). The chalk's step is made
// small enough that the outline is not finished within the timed frames.
#include "bench/MinigameFrame.h"
#include "content/minigames/draw/DrawStep.h"
#include "minigames/draw/DrawMinigameManager.h"
#include "minigames/draw/DrawMinigamePanel.h"

namespace {

constexpr glm::vec3 kFinger{0.0f, 0.0f, 0.0f};

void StartDraw(support::MinigameWorld& world) {
  DrawMinigameManager::attachedUI = &world.AddPanel(content::DrawStep::BuildPanel(world.canvas()));
  content::DrawStepParams params;
  params.speed = 0.001f;
  DrawMinigameManager& step = content::DrawStep::Build(params, &world.levelRoot());
  world.StartCase({&step});
}

void DrawLogicFrame(benchmark::State& state) { minigamebench::LogicFrame(state, StartDraw, kFinger); }
void DrawSoftwareFrame(benchmark::State& state) { minigamebench::SoftwareFrame(state, StartDraw, kFinger); }

BENCHMARK(DrawLogicFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(DrawSoftwareFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
