#include "app/LoadingScene.h"

#include "channel/CoreManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/setup/DeviceServices.h"

void LoadingScene::Start() {
  ConfigureCrashReporter();
  platform::SceneManager::LoadScene(kMainScene);
}

void LoadingScene::ConfigureCrashReporter() {
  platform::DeviceServices* devices = platform::Engine::Find<platform::DeviceServices>();
  if (!devices || !devices->crashReporter) return;
  Qx::CoreManager* core = Qx::CoreManager::Instance();
  const bool debugBuild = core && core->GetPrjid() == m_debugProjectId;
  devices->crashReporter->SetDebugMode(debugBuild);
  devices->crashReporter->Init(m_crashReporterAppId);
  devices->crashReporter->SetEnabled(true);
}
