#pragma once
// Every device service the game reaches, owned in one place. The desktop set keeps its
// files in the private folder; the scripted set keeps everything in memory for tests and
// holds the recording implementations named beside each member.
#include <memory>
#include <optional>
#include <string>

#include "platform/device/AnalyticsSdk.h"
#include "platform/device/AttributionSdk.h"
#include "platform/device/CrashReporter.h"
#include "platform/device/Haptics.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/RateUs.h"
#include "platform/device/Reachability.h"
#include "platform/device/RemoteSettings.h"
#include "platform/host/PublisherHost.h"
#include "platform/host/PublisherSettings.h"
#include "platform/host/ScriptedPublisherHost.h"

namespace platform {

struct DeviceSettings {
  PublisherSettings publisher;
  // Set in headless runs: the publisher's answers are scripted instead of simulated.
  std::optional<AdsMode> scriptedAds;
  // A JSON object of remote settings read at start; none when empty.
  std::string remoteSettingsFile;
};

struct DeviceServices {
  std::unique_ptr<Haptics> haptics;                   // scripted: RecordingHaptics
  std::unique_ptr<LocalNotifications> notifications;  // scripted: MemoryNotifications
  std::unique_ptr<RateUs> rateUs;                     // RecordingRateUs
  std::unique_ptr<CrashReporter> crashReporter;       // scripted: RecordingCrashReporter
  std::unique_ptr<RemoteSettings> remoteSettings;
  std::unique_ptr<Reachability> reachability;
  std::unique_ptr<AnalyticsSdk> analytics;      // scripted: RecordingAnalyticsSdk
  std::unique_ptr<AttributionSdk> attribution;  // scripted: RecordingAttributionSdk
  std::unique_ptr<PublisherHost> publisher;     // scripted: ScriptedPublisherHost
  // The device's language (SystemLanguage); desktop: the locale's. Scripted: English.
  std::string systemLanguage = "English";

  // analytics.jsonl, publisher.jsonl, notifications.json and crash reports go to
  // `privateFolder`, which is created when missing.
  static DeviceServices Desktop(const std::string& privateFolder, const DeviceSettings& settings = {});
  static DeviceServices Scripted(const PublisherSettings& publisher = {}, AdsMode ads = AdsMode::Ready);
};

}  // namespace platform
