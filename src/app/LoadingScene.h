#pragma once
// The first scene's start: switches on crash reporting, then opens the main scene.
#include <string>

#include "platform/core/Behaviour.h"

class LoadingScene : public platform::Behaviour {
 public:
  // set by content: the publisher's project id of debug builds (six digits); crash reports of
  // such a build are marked as debug ones
  std::string m_debugProjectId;
  // set by content: the crash reporter's app id (ten hexadecimal characters)
  std::string m_crashReporterAppId;

  static constexpr const char* kMainScene = "MainScene";

  void Start() override;

 private:
  void ConfigureCrashReporter();
};
