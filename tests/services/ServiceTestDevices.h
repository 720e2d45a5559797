#pragma once
// What the service tests share: scripted device services installed for the test's lifetime,
// with readers for the lines that reached the analytics and attribution SDKs, and a probe
// analytics provider that records what the center hands it.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/device/RecordingAnalyticsSdk.h"
#include "platform/device/RecordingAttributionSdk.h"
#include "platform/setup/DeviceServices.h"
#include "services/AnalyticsCenter.h"
#include "services/IAnalyticsProvider.h"

namespace servicetest {

class ScriptedDevices {
 public:
  ScriptedDevices() : devices(platform::DeviceServices::Scripted()) {
    platform::Engine::Provide<platform::DeviceServices>(&devices);
  }
  ~ScriptedDevices() { platform::Engine::Provide<platform::DeviceServices>(nullptr); }
  ScriptedDevices(const ScriptedDevices&) = delete;
  ScriptedDevices& operator=(const ScriptedDevices&) = delete;

  std::vector<platform::Json> AnalyticsLines() const {
    return static_cast<platform::RecordingAnalyticsSdk&>(*devices.analytics).Lines();
  }
  std::vector<platform::Json> AttributionLines() const {
    return static_cast<platform::RecordingAttributionSdk&>(*devices.attribution).Lines();
  }
  void ClearLines() {
    static_cast<platform::RecordingAnalyticsSdk&>(*devices.analytics).Clear();
    static_cast<platform::RecordingAttributionSdk&>(*devices.attribution).Clear();
  }
  // The design events in the order they reached the SDK, as (key, value).
  std::vector<std::pair<std::string, platform::Json>> Designs() const {
    std::vector<std::pair<std::string, platform::Json>> out;
    for (const platform::Json& line : AnalyticsLines()) {
      if (line["kind"] == "design") out.emplace_back(line["key"].get<std::string>(), line["value"]);
    }
    return out;
  }
  std::vector<std::string> DesignKeys() const {
    std::vector<std::string> keys;
    for (const auto& design : Designs()) keys.push_back(design.first);
    return keys;
  }
  // The value of the one design event with this key; null when there is none.
  platform::Json DesignValue(const std::string& key) const {
    for (const auto& design : Designs()) {
      if (design.first == key) return design.second;
    }
    return nullptr;
  }

  platform::DeviceServices devices;
};

// Records what the center hands it. It answers for AMPLITUDE unless a test says otherwise:
// the game's mask never selects that one, so by default it only sees what a test sends to it
// on purpose; answering for FACEBOOK it sees every event of the game with its parameters.
class ProbeProvider : public Brannock::Services::ExternalServices::Analytics::IAnalyticsProvider {
 public:
  using Parameters = Brannock::Services::ExternalServices::Analytics::Parameters;
  using PROVIDERS = Brannock::Services::ExternalServices::Analytics::PROVIDERS;
  struct Received {
    std::string key;
    Parameters parameters;
  };

  static inline std::vector<Received> received;
  static inline bool ready = true;
  static inline int initCalls = 0;
  static inline PROVIDERS answersFor = PROVIDERS::AMPLITUDE;

  // Registered once per process, after the game's own providers as at start-up; its state
  // starts afresh for each test.
  static void Use(PROVIDERS id = PROVIDERS::AMPLITUDE) {
    Brannock::Services::ExternalServices::Analytics::AnalyticsCenter::RegisterProviderClasses();
    if (!platform::ClassRegistry::IsRegistered<IAnalyticsProvider>("ProbeProvider")) {
      platform::ClassRegistry::Register<IAnalyticsProvider, ProbeProvider>("ProbeProvider");
    }
    received.clear();
    ready = true;
    initCalls = 0;
    answersFor = id;
  }

  // What reached the probe, as [{"key", "parameters"}], the values as JSON.
  static platform::Json Events() {
    platform::Json events = platform::Json::array();
    for (const Received& event : received) {
      platform::Json parameters = platform::Json::object();
      for (const auto& [key, value] : event.parameters) {
        parameters[key] = Brannock::Services::ExternalServices::Analytics::ParameterJson(value);
      }
      events.push_back({{"key", event.key}, {"parameters", parameters}});
    }
    return events;
  }
  static std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const Received& event : received) keys.push_back(event.key);
    return keys;
  }
  // The parameters of the first event with this key; null when there is none.
  static platform::Json ParametersOf(const std::string& key) {
    for (const platform::Json& event : Events()) {
      if (event["key"] == key) return event["parameters"];
    }
    return nullptr;
  }

  bool IsReady() const override { return ready; }
  PROVIDERS provider() const override { return answersFor; }
  void Init() override { ++initCalls; }
  void SendEvent(const std::string& key, const Parameters& parameters) override {
    received.push_back({key, parameters});
  }
};

}  // namespace servicetest
