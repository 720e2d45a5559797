// One frame of the puzzle step while the finger carries a piece round in small circles,
// logic alone and drawn at 540 x 960 (see MinigameFrame.h).
#include "bench/MinigameFrame.h"
#include "content/minigames/puzzle/PuzzleStep.h"
#include "minigames/puzzle/PuzzleMinigameManager.h"
#include "minigames/puzzle/PuzzleMinigamePanel.h"

namespace {

// The spot of the first piece, where the finger goes down.
const glm::vec3 kPiece{content::PuzzleStep::DefaultSpot(0), 0.0f};

void StartPuzzle(support::MinigameWorld& world) {
  PuzzleMinigamePanel& panel = world.AddPanel(content::PuzzleStep::BuildPanel(world.canvas()));
  PuzzleMinigameManager::attachedUI = &panel;
  world.StartCase({&content::PuzzleStep::Build({}, &world.levelRoot())});
}

void PuzzleLogicFrame(benchmark::State& state) { minigamebench::LogicFrame(state, StartPuzzle, kPiece); }
void PuzzleSoftwareFrame(benchmark::State& state) { minigamebench::SoftwareFrame(state, StartPuzzle, kPiece); }

BENCHMARK(PuzzleLogicFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PuzzleSoftwareFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
