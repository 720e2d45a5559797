#pragma once
// A fresh engine for one test on a manual clock, with captured log lines and helpers that
// advance the clock and run frames. Only the core of the engine: no files, no devices.
#include <functional>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace support {

struct TestEngineOptions {
  // 2027-01-01 00:00 UTC unless the test says otherwise.
  int64_t utcSeconds = 1798761600;
  int32_t timeZoneOffsetSeconds = 0;
  uint32_t seed = 1;
  float fixedDeltaTime = 0.02f;
  // Registers scenes, prefabs and classes (the game's content) before the test starts.
  std::function<void()> registerContent = nullptr;
};

class TestEngine {
 public:
  explicit TestEngine(TestEngineOptions options = {});
  virtual ~TestEngine();
  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;

  platform::Engine& engine() { return *m_engine; }
  platform::ManualClock& clock() { return *m_clock; }
  platform::LogCapture& logs() { return *m_logs; }

  // Advances the clock by dt, then runs one frame; `frames` times.
  void Step(int frames = 1, double dt = 1.0 / 60.0);
  // Runs frames of dt until `seconds` have passed.
  void StepSeconds(double seconds, double dt = 1.0 / 60.0);
  // Steps until the condition holds; false when it did not within maxFrames.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 10000, double dt = 1.0 / 60.0);

 protected:
  void StartEngine();
  void StopEngine() { m_engine.reset(); }
  const TestEngineOptions& options() const { return m_options; }

 private:
  TestEngineOptions m_options;
  std::shared_ptr<platform::ManualClock> m_clock;
  std::unique_ptr<platform::LogCapture> m_logs;
  std::unique_ptr<platform::Engine> m_engine;
};

}  // namespace support
