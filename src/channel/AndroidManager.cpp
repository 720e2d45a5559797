#include "channel/AndroidManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/host/HostCallError.h"
#include "platform/host/PublisherHost.h"
#include "platform/setup/DeviceServices.h"

namespace Qx {

platform::PublisherHost* AndroidManager::curActivity() {
  platform::DeviceServices* devices = platform::Engine::Find<platform::DeviceServices>();
  return devices ? devices->publisher.get() : nullptr;
}

platform::HostValue AndroidManager::CallActivity(const std::string& method, const platform::HostArgs& args) {
  platform::PublisherHost* activity = curActivity();
  if (!activity) {
    platform::Log::Error("AndroidManger curActivity is null !");
    return {};
  }
  try {
    return activity->CallActivity(method, args);
  } catch (const platform::HostCallError& error) {
    // The SDK of this store lacks the method: the game goes on as if it answered nothing.
    platform::Log::Error("AndroidManger " + method + " failed: " + error.what());
    return {};
  }
}

bool AndroidManager::CallBool(const std::string& method, const platform::HostArgs& args) {
  platform::HostValue answer = CallActivity(method, args);
  const bool* value = std::get_if<bool>(&answer);
  return value && *value;
}

std::string AndroidManager::CallString(const std::string& method, const platform::HostArgs& args) {
  return platform::PublisherHost::Text(CallActivity(method, args));
}

}  // namespace Qx
