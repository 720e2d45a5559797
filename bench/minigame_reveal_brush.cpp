// One frame of the reveal brush step while the finger dusts a trace: its logic alone beside
// the same world's frame with no step running, and drawn by the software renderer at the
// phone's size (540 x 960) beside a frame that only clears and presents. The trace never
// finishes showing (its brushing time is set out of reach), so every frame does the same work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

#include "content/minigames/reveal_brush/RevealBrushStep.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"
#include "platform/core/Log.h"
#include "platform/io/AssetPaths.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "support/MinigameWorld.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 120;

// Milliseconds per frame over kFrames frames, the finger circling over the trace when the
// step runs (and over the empty screen when it does not).
double FrameMs(support::MinigameWorld& world) {
  const glm::vec2 centre = world.ScreenOf({0.0f, 0.0f, 0.0f});
  world.input().InjectPointerDown(0, centre);
  const auto start = Clock::now();
  for (int i = 0; i < kFrames; ++i) {
    const float angle = 0.3f * static_cast<float>(i);
    world.input().InjectPointerMove(0, centre + 20.0f * glm::vec2(std::cos(angle), std::sin(angle)));
    world.world().Step(1, 1.0 / 60.0);
  }
  const auto end = Clock::now();
  world.input().InjectPointerUp(0, centre);
  return std::chrono::duration<double, std::milli>(end - start).count() / kFrames;
}

void StartStep(support::MinigameWorld& world) {
  world.settings().revealBrushTime = std::numeric_limits<float>::max();
  content::RevealBrushStepParams params;
  params.traces = {{"fingerprint_02", {0.0f, 0.0f}}, {"fingerprint_04", {1.2f, 1.5f}}};
  RevealBrushMinigameManager::attachedUI = &content::RevealBrushStep::BuildPanel(world.canvas());
  RevealBrushMinigameManager& step = content::RevealBrushStep::Build(params, &world.levelRoot(), {0.0f, 0.0f});
  world.StartCase({&step});
}

void Report(benchmark::State& state, double stepMs, double floorMs, const char* floorName) {
  const double n = static_cast<double>(state.iterations());
  state.counters["step_frame_ms"] = stepMs / n;
  state.counters[floorName] = floorMs / n;
  state.counters["ratio"] = floorMs > 0 ? stepMs / floorMs : 0.0;
}

void RevealBrushLogicFrame(benchmark::State& state) {
  platform::Log::SetLevel(platform::LogLevel::Error);
  double stepMs = 0, emptyMs = 0;
  for (auto _ : state) {
    {
      support::MinigameWorld world;
      emptyMs += FrameMs(world);
    }
    support::MinigameWorld world;
    StartStep(world);
    stepMs += FrameMs(world);
  }
  Report(state, stepMs, emptyMs, "empty_frame_ms");
}

void RevealBrushSoftwareFrame(benchmark::State& state) {
  platform::Log::SetLevel(platform::LogLevel::Error);
  platform::SdlTextRasterizer text(platform::AssetPaths::FontPath());
  platform::SdlImageLoader images;
  double stepMs = 0, clearMs = 0;
  for (auto _ : state) {
    auto device = platform::SdlRenderDevice::CreateOffscreen(support::MinigameWorld::kScreenWidth,
                                                             support::MinigameWorld::kScreenHeight);
    if (!device) {
      state.SkipWithError("no software renderer");
      return;
    }
    {
      // Only the camera's clear and the present: nothing in the world or on the canvas.
      support::MinigameWorld world({nullptr, device.get(), &text, &images, nullptr});
      clearMs += FrameMs(world);
    }
    support::MinigameWorld world({nullptr, device.get(), &text, &images, nullptr});
    StartStep(world);
    stepMs += FrameMs(world);
  }
  Report(state, stepMs, clearMs, "clear_and_present_ms");
}

BENCHMARK(RevealBrushLogicFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(RevealBrushSoftwareFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
