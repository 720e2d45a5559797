#pragma once
// The crash reporter of a desktop build. While enabled it handles SIGSEGV, SIGABRT, SIGFPE,
// SIGILL and SIGBUS: the handler writes <private folder>/crash-<UTC seconds>.txt with the
// signal, the app id and a backtrace, using only async-signal-safe calls, then puts the
// default action back and raises the signal again so the process still dies of it (and a
// core dump or a parent's wait sees the real cause). In debug mode the report also goes to
// stderr. Handlers belong to the process: the reporter enabled last owns them.
#include <string>

#include "platform/device/CrashReporter.h"

namespace platform {

class DesktopCrashReporter : public CrashReporter {
 public:
  explicit DesktopCrashReporter(const std::string& privateFolder);
  ~DesktopCrashReporter() override;
  DesktopCrashReporter(const DesktopCrashReporter&) = delete;
  DesktopCrashReporter& operator=(const DesktopCrashReporter&) = delete;

  void SetDebugMode(bool debug) override;
  void Init(const std::string& appId) override;
  void SetEnabled(bool enabled) override;
  bool IsEnabled() const override { return m_enabled; }

 private:
  void Install();
  void Uninstall();
  void PublishState() const;

  std::string m_folder;
  std::string m_appId;
  bool m_debug = false;
  bool m_enabled = false;
};

}  // namespace platform
