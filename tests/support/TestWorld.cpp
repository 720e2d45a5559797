#include "support/TestWorld.h"

#include <cstdlib>
#include <filesystem>

#include "content/Content.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"

namespace support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "detective-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  m_path = made ? made : pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

TestWorld::TestWorld(TestWorldOptions options) : m_options(options) {
  std::string pattern = (std::filesystem::temp_directory_path() / "detective-world-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  m_dataDir = made ? made : pattern;
  m_clock = std::make_shared<platform::ManualClock>(options.utcSeconds);
  m_clock->SetTimeZoneOffset(options.timeZoneOffsetSeconds);
  platform::Log::SetConsole(false);
  m_logs = std::make_unique<platform::LogCapture>();
  Start();
}

void TestWorld::Start() {
  platform::Storage::SetPrivateFolder(m_dataDir);
  platform::PlayerPrefs::Open(platform::Storage::PathInPrivateFolder("prefs.json"));
  platform::EngineConfig config;
  config.clock = m_clock;
  config.seed = m_options.seed;
  config.fixedDeltaTime = m_options.fixedDeltaTime;
  m_engine = std::make_unique<platform::Engine>(config);
  if (m_options.registerContent) content::RegisterAll();
}

TestWorld::~TestWorld() {
  m_engine.reset();
  platform::PlayerPrefs::Close();
  m_logs.reset();
  std::error_code ec;
  std::filesystem::remove_all(m_dataDir, ec);
}

void TestWorld::Restart() {
  m_engine.reset();
  platform::PlayerPrefs::Close();
  Start();
}

void TestWorld::Step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) {
    m_clock->Advance(dt);
    m_engine->Frame();
  }
}

void TestWorld::StepSeconds(double seconds, double dt) {
  double done = 0;
  while (done + 1e-9 < seconds) {
    Step(1, dt);
    done += dt;
  }
}

bool TestWorld::StepUntil(const std::function<bool()>& condition, int maxFrames, double dt) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Step(1, dt);
  }
  return condition();
}

}  // namespace support
