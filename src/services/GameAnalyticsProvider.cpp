#include "services/GameAnalyticsProvider.h"

#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/AnalyticsSdk.h"
#include "platform/setup/DeviceServices.h"
#include "services/CommonEventName.h"

namespace Brannock::Services::ExternalServices::Analytics {

namespace {

std::string TextOf(const Parameters& parameters, const std::string& key) {
  const ParameterValue* value = FindParameter(parameters, key);
  return value ? ParameterText(*value) : std::string();
}

}  // namespace

platform::AnalyticsSdk* GameAnalyticsProvider::Sdk() {
  platform::DeviceServices* devices = platform::Engine::Find<platform::DeviceServices>();
  if (devices && devices->analytics) return devices->analytics.get();
  if (!m_reportedNoSdk)
    platform::Log::Warning("GameAnalyticsProvider - no analytics SDK on this device; events stay here");
  m_reportedNoSdk = true;
  return nullptr;
}

void GameAnalyticsProvider::Init() {
  platform::Object::DontDestroyOnLoad(platform::GameObject::Create("GameAnalytics"));
  if (platform::AnalyticsSdk* sdk = Sdk()) sdk->Initialize();
}

void GameAnalyticsProvider::SendEvent(const std::string& key, const Parameters& parameters) {
  platform::AnalyticsSdk* sdk = Sdk();
  if (!sdk) return;
  if (key == CommonEventName::StartGame.text() || key == CommonEventName::EndGame.text()) {
    SendProgression(key, parameters, *sdk);
  } else if (key == CommonEventName::InAppTransactionSucceeded.text()) {
    // Purchases reach the service through its own store integration.
  } else if (key == CommonEventName::EarnedResources.text() || key == CommonEventName::SpentResources.text()) {
    SendResource(key, parameters, *sdk);
  } else {
    const ParameterValue* value = FindParameter(parameters, "value");
    std::optional<float> number = value ? ParameterFloat(*value) : std::nullopt;
    // The event's other parameters go with it as custom fields (the menu's name of "open menu").
    platform::Json fields = platform::Json::object();
    for (const auto& [name, parameter] : parameters) {
      if (name != "value") fields[name] = ParameterJson(parameter);
    }
    sdk->AddDesignEvent(key, number.value_or(1.0f), fields);
  }
}

void GameAnalyticsProvider::SendProgression(const std::string& key, const Parameters& parameters,
                                            platform::AnalyticsSdk& sdk) {
  const std::string progression01 = TextOf(parameters, "progression01");
  const std::string progression02 = TextOf(parameters, "progression02");
  if (key == CommonEventName::StartGame.text()) {
    sdk.AddProgressionEvent(platform::ProgressionStatus::Start, progression01, progression02);
    return;
  }
  const platform::ProgressionStatus status = TextOf(parameters, "status") == "fail"
                                                 ? platform::ProgressionStatus::Fail
                                                 : platform::ProgressionStatus::Complete;
  const ParameterValue* score = FindParameter(parameters, "score");
  std::optional<int> points = score ? ParameterInt(*score) : std::nullopt;
  sdk.AddProgressionEvent(status, progression01, progression02, "", points.value_or(0));
}

void GameAnalyticsProvider::SendResource(const std::string& key, const Parameters& parameters,
                                         platform::AnalyticsSdk& sdk) {
  const platform::ResourceFlow flow =
      key == CommonEventName::EarnedResources.text() ? platform::ResourceFlow::Source : platform::ResourceFlow::Sink;
  const ParameterValue* amount = FindParameter(parameters, "amount");
  std::optional<float> quantity = amount ? ParameterFloat(*amount) : std::nullopt;
  sdk.AddResourceEvent(flow, TextOf(parameters, "name"), quantity.value_or(0.0f), TextOf(parameters, "itemType"),
                       TextOf(parameters, "itemId"));
}

}  // namespace Brannock::Services::ExternalServices::Analytics
