// Boot to the first frame of the main scene (the boot scene's managers, the save record, the
// case tables, the load sequence, the scene load) beside the same engine's empty frame loop,
// on a manual clock over a fresh private folder each time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/Content.h"
#include "platform/setup/DeviceServices.h"
#include "platform/setup/DeviceServices.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Storage.h"

namespace {

void BootBesideEmptyLoop(benchmark::State& state) {
  platform::Log::SetLevel(platform::LogLevel::Error);
  platform::Log::SetConsole(false);
  using Clock = std::chrono::steady_clock;
  Clock::duration boot{}, empty{};
  int frames = 0;
  for (auto _ : state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "detective-boot-XXXXXX").string();
    std::string folder = mkdtemp(pattern.data());
    platform::Storage::SetPrivateFolder(folder);
    platform::PlayerPrefs::Open(folder + "/prefs.json");
    auto clock = std::make_shared<platform::ManualClock>();
    platform::EngineConfig config;
    config.clock = clock;
    {
      platform::Engine engine(config);
      auto devices = platform::DeviceServices::Scripted();
      platform::Engine::Provide<platform::DeviceServices>(&devices);
      content::RegisterAll();
      auto start = Clock::now();
      engine.LoadSceneNow(0);
      frames = 0;
      while (platform::SceneManager::GetActiveScene().name() != "MainScene" && frames < 600) {
        clock->Advance(1.0 / 60.0);
        engine.Frame();
        ++frames;
      }
      clock->Advance(1.0 / 60.0);
      engine.Frame();  // the main scene's first frame
      auto booted = Clock::now();
      for (int i = 0; i <= frames; ++i) {
        clock->Advance(1.0 / 60.0);
        engine.Frame();
      }
      auto looped = Clock::now();
      boot += booted - start;
      empty += looped - booted;
      platform::Engine::Provide<platform::DeviceServices>(nullptr);
    }
    platform::PlayerPrefs::Close();
    std::filesystem::remove_all(folder);
  }
  double n = static_cast<double>(state.iterations());
  double bootMs = std::chrono::duration<double, std::milli>(boot).count() / n;
  double loopMs = std::chrono::duration<double, std::milli>(empty).count() / n;
  state.counters["boot_ms"] = bootMs;
  state.counters["same_frames_after_boot_ms"] = loopMs;
  state.counters["ratio"] = loopMs > 0 ? bootMs / loopMs : 0.0;
  state.counters["boot_frames"] = frames + 1;
}

BENCHMARK(BootBesideEmptyLoop)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
