#pragma once
// The crash reporter: initialised with the app id from the settings, then its handler is
// switched on; a crash from then on leaves a report behind.
#include <string>

namespace platform {

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;
  virtual void SetDebugMode(bool debug) = 0;
  virtual void Init(const std::string& appId) = 0;
  // Installs (true) or removes (false) the crash handler.
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool IsEnabled() const = 0;
};

}  // namespace platform
