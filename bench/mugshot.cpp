// A frame of the mugshot being played by the built-in player: the logic alone, and drawn by
// the software renderer at 540 x 960, each beside the empty frame loop.
#include "bench/ShowcaseFrame.h"

#include "content/minigames/mugshot/MugshotScene.h"

namespace {

void MugshotLogicFrame(benchmark::State& state) {
  showcasebench::ShowcaseFrame::Run(state, content::MugshotScene::kName, false);
}
void MugshotSoftwareFrame(benchmark::State& state) {
  showcasebench::ShowcaseFrame::Run(state, content::MugshotScene::kName, true);
}

BENCHMARK(MugshotLogicFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(MugshotSoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
