// One frame of the reveal brush step while the finger dusts a trace, logic alone and drawn
// at 540 x 960 (see MinigameFrame.h). The trace never finishes showing (its brushing time is
// set out of reach), so every frame does the same work.
#include <limits>

#include "bench/MinigameFrame.h"
#include "content/minigames/reveal_brush/RevealBrushStep.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"

namespace {

void StartRevealBrush(support::MinigameWorld& world) {
  world.settings().revealBrushTime = std::numeric_limits<float>::max();
  content::RevealBrushStepParams params;
  params.traces = {{"fingerprint_02", {0.0f, 0.0f}}, {"fingerprint_04", {1.2f, 1.5f}}};
  RevealBrushMinigameManager::attachedUI = &content::RevealBrushStep::BuildPanel(world.canvas());
  RevealBrushMinigameManager& step = content::RevealBrushStep::Build(params, &world.levelRoot(), {0.0f, 0.0f});
  world.StartCase({&step});
}

void RevealBrushLogicFrame(benchmark::State& state) {
  minigamebench::LogicFrame(state, StartRevealBrush, {0.0f, 0.0f, 0.0f});
}
void RevealBrushSoftwareFrame(benchmark::State& state) {
  minigamebench::SoftwareFrame(state, StartRevealBrush, {0.0f, 0.0f, 0.0f});
}

BENCHMARK(RevealBrushLogicFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(RevealBrushSoftwareFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
