// A frame of each of the game's scenes as a headless run plays it (the game's logic and
// its drawing calls on the null drawing device, no pixels drawn; pictures, texts and
// sounds loaded as the program loads them) beside the same engine's empty frame, in the
// same run. The game should leave nearly all of a 60 Hz frame to drawing.
//
// To time a new scene (each minigame, once it has one), add a line to the list at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/Content.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/io/AssetPaths.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Storage.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/setup/DeviceServices.h"
#include "platform/setup/EngineSetup.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameDt = 1.0 / 60.0;

// The headless program's engine over a fresh private folder, with or without the game.
class HeadlessEngine {
 public:
  explicit HeadlessEngine(bool withContent) : m_devices(platform::DeviceServices::Scripted()) {
    platform::Log::SetLevel(platform::LogLevel::Error);
    platform::Log::SetConsole(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "detective-frame-XXXXXX").string();
    m_folder = mkdtemp(pattern.data());
    platform::Storage::SetPrivateFolder(m_folder);
    platform::PlayerPrefs::Open(m_folder + "/prefs.json");
    platform::Engine::Provide<platform::DeviceServices>(&m_devices);
    platform::EngineConfig config;
    config.clock = m_clock;
    m_engine = std::make_unique<platform::Engine>(config);
    platform::EngineSetup::InstallStandardSystems(*m_engine, {nullptr, &m_render, &m_text, &m_images, nullptr});
    m_engine->AddSystem(std::make_shared<platform::AudioSystem>(std::make_unique<platform::NullAudioDevice>()));
    if (withContent) content::RegisterAll();
  }
  ~HeadlessEngine() {
    m_engine.reset();
    platform::Engine::Provide<platform::DeviceServices>(nullptr);
    platform::PlayerPrefs::Close();
    std::filesystem::remove_all(m_folder);
  }

  platform::Engine& engine() { return *m_engine; }
  void Frame() {
    m_clock->Advance(kFrameDt);
    m_engine->Frame();
  }
  // Plays frames until `scene` is the active one; false when it never comes.
  bool PlayUntil(const std::string& scene) {
    for (int i = 0; i < 600; ++i) {
      if (platform::SceneManager::GetActiveScene().name() == scene) return true;
      Frame();
    }
    return false;
  }

 private:
  std::string m_folder;
  platform::NullRenderDevice m_render;
  platform::SdlTextRasterizer m_text{platform::AssetPaths::FontPath()};
  platform::SdlImageLoader m_images;
  platform::DeviceServices m_devices;
  std::shared_ptr<platform::ManualClock> m_clock = std::make_shared<platform::ManualClock>(1798761600);
  std::unique_ptr<platform::Engine> m_engine;
};

double EmptyFrameMs(int frames) {
  HeadlessEngine empty(false);
  auto start = Clock::now();
  for (int i = 0; i < frames; ++i) empty.Frame();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

void Report(benchmark::State& state, double frameMs, int frames) {
  double emptyMs = EmptyFrameMs(frames);
  state.counters["frame_ms"] = frameMs;
  state.counters["empty_frame_ms"] = emptyMs;
  state.counters["ratio"] = emptyMs > 0 ? frameMs / emptyMs : 0.0;
  state.counters["share_of_60hz"] = frameMs / (1000.0 / 60.0);
}

// The frames a player spends in the boot scene, from its first to the one that loads the
// main scene: the one-frame load sequence and the scene change are in them.
void BootSceneFrame(benchmark::State& state) {
  Clock::duration spent{};
  int frames = 0;
  for (auto _ : state) {
    HeadlessEngine game(true);
    game.engine().LoadSceneNow(0);
    const std::string boot = platform::SceneManager::GetActiveScene().name();
    auto start = Clock::now();
    while (platform::SceneManager::GetActiveScene().name() == boot && frames < 1000000) {
      game.Frame();
      ++frames;
    }
    auto end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    spent += end - start;
  }
  Report(state, std::chrono::duration<double, std::milli>(spent).count() / frames, 1000);
  state.counters["frames_in_scene"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}

// A frame of a scene the game reached from the boot scene, once it runs on its own.
void SceneFrame(benchmark::State& state, const std::string& scene) {
  int frames = 0;
  Clock::duration spent{};
  {
    HeadlessEngine game(true);
    game.engine().LoadSceneNow(0);
    if (!game.PlayUntil(scene)) {
      state.SkipWithError(("the game never reached " + scene).c_str());
      return;
    }
    for (int i = 0; i < 120; ++i) game.Frame();  // past its first frames and their one-off work
    auto start = Clock::now();
    for (auto _ : state) {
      game.Frame();
      ++frames;
    }
    spent = Clock::now() - start;
  }
  // One engine at a time: the empty one is timed once the game's is gone.
  Report(state, std::chrono::duration<double, std::milli>(spent).count() / frames, frames);
}

BENCHMARK(BootSceneFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(SceneFrame, main, std::string("MainScene"))->Unit(benchmark::kMillisecond);

}  // namespace
