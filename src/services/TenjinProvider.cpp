#include "services/TenjinProvider.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/AttributionSdk.h"
#include "platform/setup/DeviceServices.h"
#include "services/TenjinBehaviour.h"

namespace Brannock::Services::ExternalServices::Analytics {

const std::vector<std::string>& TenjinProvider::OptedInParameters() {
  static const std::vector<std::string> parameters = {"ip_address",        "advertising_id",     "developer_device_id",
                                                      "limit_ad_tracking", "referrer",           "iad",
                                                      "os_version",        "build_id",           "device",
                                                      "platform",          "os_version_release", "connection_type",
                                                      "timezone"};
  return parameters;
}

platform::AttributionSdk* TenjinProvider::Sdk() {
  platform::DeviceServices* devices = platform::Engine::Find<platform::DeviceServices>();
  if (devices && devices->attribution) return devices->attribution.get();
  if (!*_reportedNoSdk) platform::Log::Warning("TenjinProvider - no attribution SDK on this device");
  _reportedNoSdk = true;
  return nullptr;
}

platform::AttributionSdk* TenjinProvider::Instance() {
  platform::AttributionSdk* sdk = Sdk();
  return sdk ? &sdk->Instance(*apiKey) : nullptr;
}

void TenjinProvider::Init() {
  platform::GameObject& hook = platform::GameObject::Create("Tenjin");
  hook.AddComponent<TenjinBehaviour>();
  platform::Object::DontDestroyOnLoad(hook);
  platform::AttributionSdk* instance = Instance();
  if (!instance) return;
  instance->OptInParams(OptedInParameters());
  instance->Connect();
}

void TenjinProvider::SendEvent(const std::string& key, const Parameters& parameters) {
  platform::AttributionSdk* sdk = Sdk();
  if (!sdk) return;
  const ParameterValue* value = FindParameter(parameters, "value");
  if (!value)
    sdk->SendEvent(key);
  else
    sdk->SendEvent(key, ParameterText(*value));
}

}  // namespace Brannock::Services::ExternalServices::Analytics
