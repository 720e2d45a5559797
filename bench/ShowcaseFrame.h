#pragma once
// One minigame's showcase scene run on a manual clock, headless, its frames timed beside
// the same engine's empty frames (no scene loaded) in the same run: with the null drawing
// device for the logic alone, or with the software renderer at the phone's 540 x 960.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/io/AssetPaths.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Storage.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/setup/DeviceServices.h"
#include "platform/setup/EngineSetup.h"

namespace showcasebench {

class ShowcaseFrame {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;
  // Two seconds of play a pass: the start-up of the step and its first moves.
  static constexpr int kFrames = 120;

  // Times the scene's frames (software-drawn when `drawn`) beside empty ones.
  static void Run(benchmark::State& state, const std::string& scene, bool drawn) {
    platform::Log::SetLevel(platform::LogLevel::Error);
    platform::Log::SetConsole(false);
    using Clock = std::chrono::steady_clock;
    Clock::duration played{}, empty{};
    for (auto _ : state) {
      ShowcaseFrame run(drawn);
      if (drawn && !run.m_device) {
        state.SkipWithError("no software renderer");
        return;
      }
      empty += run.Time(kFrames);
      run.m_engine->LoadSceneNow(run.m_engine->scenes().IndexOf(scene));
      played += run.Time(kFrames);
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    const double playedMs = std::chrono::duration<double, std::milli>(played).count() / frames;
    const double emptyMs = std::chrono::duration<double, std::milli>(empty).count() / frames;
    state.counters["frame_ms"] = playedMs;
    state.counters["empty_frame_ms"] = emptyMs;
    state.counters["ratio"] = emptyMs > 0 ? playedMs / emptyMs : 0.0;
    state.counters["share_of_60hz"] = playedMs / (1000.0 / 60.0);
  }

 private:
  explicit ShowcaseFrame(bool drawn)
      : m_text(platform::AssetPaths::FontPath()), m_devices(platform::DeviceServices::Scripted()) {
    platform::Engine::Provide<platform::DeviceServices>(&m_devices);
    // A fresh private folder: the photo scene's application manager reads and writes a save.
    std::string pattern = (std::filesystem::temp_directory_path() / "detective-bench-XXXXXX").string();
    m_folder = mkdtemp(pattern.data());
    platform::Storage::SetPrivateFolder(m_folder);
    platform::PlayerPrefs::Open(m_folder + "/prefs.json");
    m_clock = std::make_shared<platform::ManualClock>();
    platform::EngineConfig config;
    config.clock = m_clock;
    m_engine = std::make_unique<platform::Engine>(config);
    platform::Screen::SetSize(kWidth, kHeight);
    content::RegisterAll();
    platform::Backends backends;
    if (drawn) {
      m_device = platform::SdlRenderDevice::CreateOffscreen(kWidth, kHeight);
      backends = {nullptr, m_device.get(), &m_text, &m_images, nullptr};
    }
    platform::EngineSetup::InstallStandardSystems(*m_engine, backends);
  }
  ~ShowcaseFrame() {
    m_engine.reset();
    platform::Engine::Provide<platform::DeviceServices>(nullptr);
    platform::PlayerPrefs::Close();
    std::error_code error;
    std::filesystem::remove_all(m_folder, error);
  }

  std::chrono::steady_clock::duration Time(int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
      m_clock->Advance(1.0 / 60.0);
      m_engine->Frame();
    }
    return std::chrono::steady_clock::now() - start;
  }

  // The devices outlive the engine, as the program's do.
  std::unique_ptr<platform::SdlRenderDevice> m_device;
  platform::SdlTextRasterizer m_text;
  platform::SdlImageLoader m_images;
  platform::DeviceServices m_devices;
  std::string m_folder;
  std::shared_ptr<platform::ManualClock> m_clock;
  std::unique_ptr<platform::Engine> m_engine;
};

}  // namespace showcasebench
