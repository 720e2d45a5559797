// One frame of the line-up, the witness (with a clue told, so the bubble and its strips are
// drawn) and the choice, while a finger moves over the title where it presses no button;
// logic alone and drawn at 540 x 960 (see MinigameFrame.h).
#include "bench/MinigameFrame.h"
#include "content/minigames/identification/ChoicePanelContent.h"
#include "content/minigames/identification/ChoiceStep.h"
#include "content/minigames/identification/LineUpPanelContent.h"
#include "content/minigames/identification/LineUpStep.h"
#include "content/minigames/identification/WitnessPanelContent.h"
#include "content/minigames/identification/WitnessStep.h"
#include "minigames/identification/ChoiceMinigameManager.h"
#include "minigames/identification/ChoiceMinigamePanel.h"
#include "minigames/identification/LineUpMinigameManager.h"
#include "minigames/identification/LineUpMinigamePanel.h"
#include "minigames/identification/WitnessMinigameManager.h"
#include "minigames/identification/WitnessMinigamePanel.h"
#include "platform/core/Random.h"

namespace {

// Over the title plate, which takes no presses.
constexpr glm::vec3 kTitle{0.0f, 4.0f, 0.0f};
constexpr double kOpeningSeconds = 1.5;

void StartLineUp(support::MinigameWorld& world) {
  LineUpMinigameManager::attachedUI = &world.AddPanel(content::LineUpPanelContent::Build(world.canvas()));
  LineUpMinigameManager& step = content::LineUpStep::Build({}, &world.levelRoot());
  world.StartCase({&step});
  world.world().StepSeconds(kOpeningSeconds);
}

void StartWitness(support::MinigameWorld& world) {
  WitnessMinigamePanel& panel = world.AddPanel(content::WitnessPanelContent::Build(world.canvas()));
  WitnessMinigameManager::attachedUI = &panel;
  WitnessMinigameManager& step = content::WitnessStep::Build({}, &world.levelRoot());
  world.StartCase({&step});
  world.world().StepSeconds(kOpeningSeconds);
  panel.NextClue();
}

void StartChoice(support::MinigameWorld& world) {
  ChoiceMinigameManager::attachedUI = &world.AddPanel(content::ChoicePanelContent::Build(world.canvas()));
  ChoiceMinigameManager& step = content::ChoiceStep::Build({}, &world.levelRoot());
  platform::Random::InitState(1);
  world.StartCase({&step});
  world.world().StepSeconds(kOpeningSeconds);
}

void LineUpLogicFrame(benchmark::State& state) { minigamebench::LogicFrame(state, StartLineUp, kTitle); }
void LineUpSoftwareFrame(benchmark::State& state) { minigamebench::SoftwareFrame(state, StartLineUp, kTitle); }
void WitnessLogicFrame(benchmark::State& state) { minigamebench::LogicFrame(state, StartWitness, kTitle); }
void WitnessSoftwareFrame(benchmark::State& state) { minigamebench::SoftwareFrame(state, StartWitness, kTitle); }
void ChoiceLogicFrame(benchmark::State& state) { minigamebench::LogicFrame(state, StartChoice, kTitle); }
void ChoiceSoftwareFrame(benchmark::State& state) { minigamebench::SoftwareFrame(state, StartChoice, kTitle); }

BENCHMARK(LineUpLogicFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LineUpSoftwareFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(WitnessLogicFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(WitnessSoftwareFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ChoiceLogicFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ChoiceSoftwareFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
