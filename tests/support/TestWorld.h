#pragma once
// A running engine for one test: the headless setup on a manual clock, a temporary
// private folder, captured log lines, and helpers to step frames and seconds.
#include <functional>
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace support {

struct TestWorldOptions {
  // 2027-01-01 00:00 UTC unless the test says otherwise.
  int64_t utcSeconds = 1798761600;
  int32_t timeZoneOffsetSeconds = 0;
  uint32_t seed = 1;
  float fixedDeltaTime = 0.02f;
  // Register the game's content (scenes, prefabs, classes) before the test starts.
  bool registerContent = false;
};

class TestWorld {
 public:
  explicit TestWorld(TestWorldOptions options = {});
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  platform::Engine& engine() { return *m_engine; }
  platform::ManualClock& clock() { return *m_clock; }
  platform::LogCapture& logs() { return *m_logs; }
  const std::string& dataDir() const { return m_dataDir; }

  // Advances the clock by dt, then runs one frame; `frames` times.
  void Step(int frames = 1, double dt = 1.0 / 60.0);
  // Runs frames of dt until `seconds` have passed.
  void StepSeconds(double seconds, double dt = 1.0 / 60.0);
  // Steps until the condition holds; false when it did not within maxFrames.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 10000, double dt = 1.0 / 60.0);

  // A fresh engine over the same private folder (a restart of the game).
  void Restart();

 private:
  void Start();
  TestWorldOptions m_options;
  std::string m_dataDir;
  std::shared_ptr<platform::ManualClock> m_clock;
  std::unique_ptr<platform::LogCapture> m_logs;
  std::unique_ptr<platform::Engine> m_engine;
};

// A temporary folder removed with its content at the end of the scope.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

}  // namespace support
