// A frame of the crime scene being photographed by the built-in player: the logic alone,
// and drawn by the software renderer at 540 x 960, each beside the empty frame loop.
#include "bench/ShowcaseFrame.h"

#include "content/minigames/photo/PhotoScene.h"

namespace {

void PhotoLogicFrame(benchmark::State& state) {
  showcasebench::ShowcaseFrame::Run(state, content::PhotoScene::kName, false);
}
void PhotoSoftwareFrame(benchmark::State& state) {
  showcasebench::ShowcaseFrame::Run(state, content::PhotoScene::kName, true);
}

BENCHMARK(PhotoLogicFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(PhotoSoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
