#include "platform/setup/DeviceServices.h"

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/AnalyticsSdkEndpoint.h"
#include "platform/device/AttributionSdkEndpoint.h"
#include "platform/device/DesktopCrashReporter.h"
#include "platform/device/DesktopHaptics.h"
#include "platform/device/DesktopNotifications.h"
#include "platform/device/ExternalBrowser.h"
#include "platform/device/MemoryNotifications.h"
#include "platform/device/RecordingAnalyticsSdk.h"
#include "platform/device/RecordingAttributionSdk.h"
#include "platform/device/RecordingCrashReporter.h"
#include "platform/device/RecordingHaptics.h"
#include "platform/device/RecordingRateUs.h"
#include "platform/device/SystemLanguage.h"
#include "platform/host/DesktopPublisherHost.h"
#include "platform/io/JsonLinesFile.h"

namespace platform {

DeviceServices DeviceServices::Desktop(const std::string& privateFolder, const DeviceSettings& settings) {
  std::error_code error;
  std::filesystem::create_directories(privateFolder, error);
  if (error) Log::Warning("DeviceServices - cannot create " + privateFolder + ": " + error.message());

  DeviceServices services;
  services.haptics = std::make_unique<DesktopHaptics>();
  services.notifications = std::make_unique<DesktopNotifications>(privateFolder);
  services.rateUs = std::make_unique<RecordingRateUs>();
  services.crashReporter = std::make_unique<DesktopCrashReporter>(privateFolder);
  services.remoteSettings = std::make_unique<RemoteSettings>();
  if (!settings.remoteSettingsFile.empty()) services.remoteSettings->LoadFile(settings.remoteSettingsFile);
  services.reachability = std::make_unique<Reachability>(NetworkReachability::ReachableViaLocalAreaNetwork);
  services.systemLanguage = SystemLanguage::FromEnvironment();
  // Both SDKs write to the same file, so they share one writer.
  auto analyticsFile = std::make_shared<JsonLinesFile>(privateFolder + "/analytics.jsonl");
  services.analytics = std::make_unique<AnalyticsSdkEndpoint>(analyticsFile);
  services.attribution = std::make_unique<AttributionSdkEndpoint>(analyticsFile);
  if (settings.scriptedAds) {
    auto journal = std::make_shared<JsonLinesFile>(privateFolder + "/publisher.jsonl");
    services.publisher = std::make_unique<ScriptedPublisherHost>(settings.publisher, *settings.scriptedAds, journal);
  } else {
    auto host = std::make_unique<DesktopPublisherHost>(privateFolder, settings.publisher);
    host->SetUrlOpener(ExternalBrowser::Open);
    services.publisher = std::move(host);
  }
  return services;
}

DeviceServices DeviceServices::Scripted(const PublisherSettings& publisher, AdsMode ads) {
  DeviceServices services;
  services.haptics = std::make_unique<RecordingHaptics>();
  services.notifications = std::make_unique<MemoryNotifications>();
  services.rateUs = std::make_unique<RecordingRateUs>();
  services.crashReporter = std::make_unique<RecordingCrashReporter>();
  services.remoteSettings = std::make_unique<RemoteSettings>();
  services.reachability = std::make_unique<Reachability>(NetworkReachability::ReachableViaLocalAreaNetwork);
  services.analytics = std::make_unique<RecordingAnalyticsSdk>();
  services.attribution = std::make_unique<RecordingAttributionSdk>();
  services.publisher = std::make_unique<ScriptedPublisherHost>(publisher, ads);
  return services;
}

}  // namespace platform
