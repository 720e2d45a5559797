#include "GameHost.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "HostDevices.h"
#include "app/ApplicationManager.h"
#include "channel/PublisherMessagePump.h"
#include "content/Content.h"
#include "content/autoplay/GameAutoPlayer.h"
#include "content/autoplay/OpenedScreens.h"
#include "data/Constant.h"
#include "data/GameDatas.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/DateTime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/host/PublisherOverlay.h"
#include "platform/io/Localization.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Storage.h"
#include "platform/setup/DeviceServices.h"
#include "platform/setup/EngineSetup.h"

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int signal) { g_stopSignal = signal; }

void InstallStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int64_t SystemUtcSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

bool GameHost::PrepareFolder() {
  std::string folder = m_options.dataDir.empty() ? platform::Storage::DefaultPrivateFolder() : m_options.dataDir;
  if (!platform::Storage::SetPrivateFolder(folder)) {
    platform::Log::Error("Cannot use the data folder '" + folder + "'");
    return false;
  }
  // Before anything is written there: a second copy stops without touching the folder.
  std::string error;
  if (!m_folderLock.TryLock(folder, error)) {
    std::fprintf(stderr, "detective: %s\n", error.c_str());
    return false;
  }
  platform::LogLevel level = platform::LogLevel::Info;
  platform::Log::ParseLevel(m_options.logLevel, level);
  platform::Log::SetLevel(level);
  if (!platform::Log::OpenFile(platform::Storage::PathInPrivateFolder("detective.log"))) {
    platform::Log::Warning("Cannot write the log file in '" + folder + "'");
  }
  return true;
}

std::shared_ptr<platform::Clock> GameHost::MakeClock() {
  // Headless runs (and any run with a fixed step) advance a manual clock by one step a
  // frame, so they go as fast as they can and give the same game-loop time every run.
  if (m_options.headless || m_options.fixedDt) {
    m_frameDt = m_options.fixedDt.value_or(1.0 / 60.0);
    m_manualClock = std::make_shared<platform::ManualClock>(SystemUtcSeconds());
    platform::SystemClock zone;
    m_manualClock->SetTimeZoneRule([zone](int64_t utc) { return zone.LocalOffsetSeconds(utc); });
    if (!m_options.now.empty()) m_manualClock->SetLocal(platform::DateTime::ParseIso(m_options.now)->Seconds());
    return m_manualClock;
  }
  auto clock = std::make_shared<platform::SystemClock>();
  if (!m_options.now.empty()) clock->StartAtLocal(platform::DateTime::ParseIso(m_options.now)->Seconds());
  return clock;
}

void GameHost::ChooseLanguage() {
  std::string lang = m_options.lang;
  std::string from = "--lang";
  if (lang.empty()) {
    const char* locale = std::getenv("LC_ALL");
    if (!locale || !*locale) locale = std::getenv("LC_MESSAGES");
    if (!locale || !*locale) locale = std::getenv("LANG");
    lang = platform::Localization::LanguageFromLocale(locale ? locale : "");
    from = "the system locale '" + std::string(locale ? locale : "") + "'";
  }
  platform::Localization::SetLanguage(lang);
  platform::Log::Info("Texts in " + lang + " (from " + from + ")");
}

bool GameHost::WatchScreens(HostDevices& host) {
  std::error_code error;
  std::filesystem::create_directories(m_options.screenshots, error);
  if (!std::filesystem::is_directory(m_options.screenshots, error)) {
    platform::Log::Error("Cannot write pictures in '" + m_options.screenshots + "'");
    return false;
  }
  host.KeepEachAskedFrame();
  platform::Engine::Get().AddSystem(std::make_shared<content::OpenedScreens>([this, &host](const std::string& screen) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", ++m_screenshotsTaken);
    const std::string path =
        (std::filesystem::path(m_options.screenshots) / (std::string(number) + "-" + screen + ".png")).string();
    host.SaveNextFrame(path);
    platform::Log::Info("Picture of " + screen + " asked for " + path);
  }));
  return true;
}

void GameHost::AnnounceFirstFrame(const std::string& scene, long frame) {
  platform::Log::Info("First frame of scene '" + scene + "' drawn (frame " + std::to_string(frame) + ")");
  // Whoever watches the program through a pipe (the start-up benchmark) sees it at once.
  std::fflush(stdout);
}

bool GameHost::ReportSaveAtQuit() const {
  const GameDatas* datas = ApplicationManager::datas();
  if (!datas || datas->saveError().empty()) return true;
  // The player must know: the progress of this session is not on the disk.
  std::fprintf(stderr, "detective: the progress could not be saved: %s\n", datas->saveError().c_str());
  return false;
}

bool GameHost::LimitReached(long frames, double seconds) const {
  if (m_options.frames && frames >= *m_options.frames) return true;
  if (m_options.seconds && seconds + 1e-9 >= *m_options.seconds) return true;
  return false;
}

int GameHost::Run() {
  if (!PrepareFolder()) return 1;
  InstallStopSignals();
  platform::EngineConfig config;
  config.clock = MakeClock();
  config.seed = m_options.seed.value_or(static_cast<uint32_t>(SystemUtcSeconds()));
  platform::Log::Info("Detective starting (" + std::string(m_options.headless ? "headless" : "window") + "), data in " +
                      platform::Storage::PrivateFolder());

  platform::DeviceSettings deviceSettings;
  deviceSettings.publisher.channel = m_options.channel;
  // The simulated ads offer a reward only at the game's rewarded-video positions.
  for (const std::string& position : Constant::RewardedVideoPositions())
    deviceSettings.publisher.rewardedAds.insert(position);
  if (m_options.headless) {
    deviceSettings.scriptedAds = m_options.ads == "none"   ? platform::AdsMode::None
                                 : m_options.ads == "fail" ? platform::AdsMode::Fail
                                                           : platform::AdsMode::Ready;
  }
  HostDevices host;
  if (!host.Open(m_options.headless, !m_options.screenshot.empty() || !m_options.screenshots.empty())) return 1;
  int exitCode = 0;
  // The device services outlive the engine: its teardown disables and destroys every object,
  // and a screen still up at quit (the exit popup with its native block) closes its ads
  // through the publisher's host then. The teardown forgets them once the last object is gone.
  std::optional<platform::DeviceServices> devices;
  {
    platform::Engine engine(config);
    // Opened once the game's clock runs, so a settings file kept aside carries the game's time.
    platform::PlayerPrefs::Open(platform::Storage::PathInPrivateFolder("prefs.json"));
    platform::EngineSetup::InstallStandardSystems(engine, host.backends());
    engine.AddSystem(std::make_shared<platform::AudioSystem>(host.TakeAudio()));
    if (!m_options.screenshot.empty()) host.KeepLastFrame();
    devices = platform::DeviceServices::Desktop(platform::Storage::PrivateFolder(), deviceSettings);
    platform::Engine::Provide<platform::DeviceServices>(&*devices);
    ChooseLanguage();
    content::RegisterAll();
    platform::PublisherOverlay::InstallFor(engine, devices->publisher.get());
    engine.AddSystem(std::make_shared<Qx::PublisherMessagePump>());
    if (!m_options.screenshots.empty() && !WatchScreens(host)) exitCode = 1;
    if (m_options.autoplay) {
      const uint32_t seed = m_options.seed.value_or(config.seed);
      engine.AddSystem(std::make_shared<content::GameAutoPlayer>(*m_options.autoplay, seed));
      platform::Log::Info("Autoplay: " + (*m_options.autoplay > 0 ? std::to_string(*m_options.autoplay) + " cases"
                                                                  : std::string("until the game quits")));
    }
    int first = 0;
    if (!m_options.scene.empty()) {
      first = engine.scenes().IndexOf(m_options.scene);
      if (first < 0) {
        platform::Log::Error("No scene named '" + m_options.scene + "'");
        exitCode = 2;
      }
    }
    if (exitCode == 0) {
      engine.LoadSceneNow(first);
      long frames = 0;
      std::string announced;
      auto frameStart = std::chrono::steady_clock::now();
      while (!engine.quitRequested() && !LimitReached(frames, engine.time().unscaledTime)) {
        if (g_stopSignal) {
          platform::Log::Info("Stop signal received, quitting");
          break;
        }
        if (m_manualClock) m_manualClock->Advance(m_frameDt);
        // Scenes change at the end of a frame, so the frame shows the scene active before it.
        std::string shown = platform::SceneManager::GetActiveScene().name();
        engine.Frame();
        ++frames;
        if (shown != announced) AnnounceFirstFrame(shown, frames);
        announced = shown;
        if (!m_options.headless) {
          // Keep to the target frame rate when the display does not pace us.
          int fps = platform::Application::targetFrameRate() > 0 ? platform::Application::targetFrameRate() : 60;
          frameStart += std::chrono::microseconds(1000000 / fps);
          std::this_thread::sleep_until(frameStart);
          if (std::chrono::steady_clock::now() - frameStart > std::chrono::milliseconds(250))
            frameStart = std::chrono::steady_clock::now();
        }
      }
      engine.Quit();
      if (!ReportSaveAtQuit()) exitCode = 1;
      if (!m_options.screenshot.empty() && host.SaveScreenshot(m_options.screenshot))
        platform::Log::Info("Picture of the last frame written to " + m_options.screenshot);
      platform::Log::Info("Detective quit after " + std::to_string(frames) + " frames");
    }
  }
  platform::PlayerPrefs::Close();
  platform::Log::CloseFile();
  return exitCode;
}
