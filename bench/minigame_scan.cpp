// One frame of the scan step while the scanner rests on the evidence (its gauge never fills:
// the fill speed is 0), and of the scan-suspect step while the scanner passes over the
// suspects; logic alone and drawn at 540 x 960 (see MinigameFrame.h).
#include "bench/MinigameFrame.h"
#include "content/minigames/scan/ScanCulpritStep.h"
#include "content/minigames/scan/ScanStep.h"
#include "minigames/scan/ScanCulpritMinigameManager.h"
#include "minigames/scan/ScanCulpritMinigamePanel.h"
#include "minigames/scan/ScanMinigameManager.h"
#include "minigames/scan/ScanMinigamePanel.h"

namespace {

constexpr glm::vec3 kEvidence{1.0f, 1.5f, 0.0f};
constexpr glm::vec3 kSuspect{-1.35f, -1.2f, 0.0f};

void StartScan(support::MinigameWorld& world) {
  content::ScanStepParams params;
  params.evidencePosition = kEvidence;
  params.props = {{"clues/coffee_cup", {1.4f, -1.9f}}, {"props/flashlight", {-1.5f, 0.4f}}};
  ScanMinigamePanel& panel = content::ScanStep::BuildPanel(world.canvas());
  ScanMinigameManager::attachedUI = &panel;
  ScanMinigameManager& step = content::ScanStep::Build(params, &world.levelRoot(), panel);
  step.m_scanner->m_fillSpeed = 0.0f;
  world.StartCase({&step});
}

void StartScanSuspect(support::MinigameWorld& world) {
  ScanCulpritMinigameManager::attachedUI = &content::ScanCulpritStep::BuildPanel(world.canvas());
  ScanCulpritMinigameManager& step = content::ScanCulpritStep::Build({}, &world.levelRoot());
  world.StartCase({&step});
}

void ScanLogicFrame(benchmark::State& state) { minigamebench::LogicFrame(state, StartScan, kEvidence); }
void ScanSoftwareFrame(benchmark::State& state) { minigamebench::SoftwareFrame(state, StartScan, kEvidence); }
void ScanCulpritLogicFrame(benchmark::State& state) { minigamebench::LogicFrame(state, StartScanSuspect, kSuspect); }
void ScanCulpritSoftwareFrame(benchmark::State& state) {
  minigamebench::SoftwareFrame(state, StartScanSuspect, kSuspect);
}

BENCHMARK(ScanLogicFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ScanSoftwareFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ScanCulpritLogicFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ScanCulpritSoftwareFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
