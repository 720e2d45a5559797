#pragma once
// A crash reporter that installs nothing and remembers how it was set up, for tests.
#include "platform/device/CrashReporter.h"

namespace platform {

class RecordingCrashReporter : public CrashReporter {
 public:
  void SetDebugMode(bool debug) override { m_debug = debug; }
  void Init(const std::string& appId) override {
    m_appId = appId;
    m_initialized = true;
  }
  void SetEnabled(bool enabled) override { m_enabled = enabled; }
  bool IsEnabled() const override { return m_enabled; }

  bool DebugMode() const { return m_debug; }
  bool Initialized() const { return m_initialized; }
  const std::string& AppId() const { return m_appId; }

 private:
  bool m_debug = false;
  bool m_initialized = false;
  bool m_enabled = false;
  std::string m_appId;
};

}  // namespace platform
