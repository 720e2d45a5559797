#pragma once
// Times frames of a minigame step in the tests' minigame world while a finger circles on
// the screen: the step's frame beside the same world's frame with no step running (logic
// alone), or, drawn by the software renderer at the phone's size (540 x 960), beside a frame
// that only clears and presents. Counters: the step's frame, the floor's, and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

#include "platform/core/Log.h"
#include "platform/io/AssetPaths.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "support/MinigameWorld.h"

namespace minigamebench {

using StartStep = std::function<void(support::MinigameWorld&)>;
constexpr int kFrames = 120;

// Milliseconds per frame, the finger circling round `centre` (world units).
inline double FrameMs(support::MinigameWorld& world, glm::vec3 centre) {
  using Clock = std::chrono::steady_clock;
  const glm::vec2 at = world.ScreenOf(centre);
  world.input().InjectPointerDown(0, at);
  world.world().Step(1, 1.0 / 60.0);
  const auto start = Clock::now();
  for (int i = 0; i < kFrames; ++i) {
    const float angle = 0.3f * static_cast<float>(i);
    world.input().InjectPointerMove(0, at + 10.0f * glm::vec2(std::cos(angle), std::sin(angle)));
    world.world().Step(1, 1.0 / 60.0);
  }
  const auto end = Clock::now();
  world.input().InjectPointerUp(0, at);
  return std::chrono::duration<double, std::milli>(end - start).count() / kFrames;
}

inline void Report(benchmark::State& state, double stepMs, double floorMs, const char* floorName) {
  const double n = static_cast<double>(state.iterations());
  state.counters["step_frame_ms"] = stepMs / n;
  state.counters[floorName] = floorMs / n;
  state.counters["ratio"] = floorMs > 0 ? stepMs / floorMs : 0.0;
}

inline void LogicFrame(benchmark::State& state, const StartStep& start, glm::vec3 finger) {
  platform::Log::SetLevel(platform::LogLevel::Error);
  double stepMs = 0, emptyMs = 0;
  for (auto _ : state) {
    {
      support::MinigameWorld world;
      emptyMs += FrameMs(world, finger);
    }
    support::MinigameWorld world;
    start(world);
    stepMs += FrameMs(world, finger);
  }
  Report(state, stepMs, emptyMs, "empty_frame_ms");
}

inline void SoftwareFrame(benchmark::State& state, const StartStep& start, glm::vec3 finger) {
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
    const platform::Backends backends{nullptr, device.get(), &text, &images, nullptr};
    {
      // Only the camera's clear and the present: nothing in the world or on the canvas.
      support::MinigameWorld world(backends);
      clearMs += FrameMs(world, finger);
    }
    support::MinigameWorld world(backends);
    start(world);
    stepMs += FrameMs(world, finger);
  }
  Report(state, stepMs, clearMs, "clear_and_present_ms");
}

}  // namespace minigamebench
