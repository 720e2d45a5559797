#include "support/TestEngine.h"

namespace support {

TestEngine::TestEngine(TestEngineOptions options) : m_options(std::move(options)) {
  m_clock = std::make_shared<platform::ManualClock>(m_options.utcSeconds);
  m_clock->SetTimeZoneOffset(m_options.timeZoneOffsetSeconds);
  platform::Log::SetConsole(false);
  m_logs = std::make_unique<platform::LogCapture>();
  StartEngine();
}

TestEngine::~TestEngine() {
  m_engine.reset();
  m_logs.reset();
}

void TestEngine::StartEngine() {
  platform::EngineConfig config;
  config.clock = m_clock;
  config.seed = m_options.seed;
  config.fixedDeltaTime = m_options.fixedDeltaTime;
  m_engine = std::make_unique<platform::Engine>(config);
  if (m_options.registerContent) m_options.registerContent();
}

void TestEngine::Step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) {
    m_clock->Advance(dt);
    m_engine->Frame();
  }
}

void TestEngine::StepSeconds(double seconds, double dt) {
  double done = 0;
  while (done + 1e-9 < seconds) {
    Step(1, dt);
    done += dt;
  }
}

bool TestEngine::StepUntil(const std::function<bool()>& condition, int maxFrames, double dt) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Step(1, dt);
  }
  return condition();
}

}  // namespace support
