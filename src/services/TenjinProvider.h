#pragma once
// The install-attribution service. It connects at start and on every return from pause; as
// the game sends with a mask that leaves it out, that is all it does in this game.
#include <string>
#include <vector>

#include "platform/core/StaticState.h"
#include "services/IAnalyticsProvider.h"

namespace platform {
class AttributionSdk;
}

namespace Brannock::Services::ExternalServices::Analytics {

class TenjinProvider : public IAnalyticsProvider {
 public:
  // The service's API key: a setting (32 upper-case letters and digits), never logged.
  static inline platform::Static<std::string> apiKey{""};
  // The device parameters the service may read, in this order.
  static const std::vector<std::string>& OptedInParameters();

  bool IsReady() const override { return true; }
  PROVIDERS provider() const override { return PROVIDERS::TENJIN; }
  // A persistent "Tenjin" object with the resume hook, then the instance, opt-in, connect.
  void Init() override;
  // The name alone without a value, else the name and the value's text.
  void SendEvent(const std::string& key, const Parameters& parameters) override;

  // The service's instance for the key; none (and one log line) when the device has no services.
  static platform::AttributionSdk* Instance();

 private:
  // The device's SDK as Instance() set it up; looked up at each call, since the device
  // services may be replaced while the provider lives.
  static platform::AttributionSdk* Sdk();
  static inline platform::Static<bool> _reportedNoSdk{false};
};

}  // namespace Brannock::Services::ExternalServices::Analytics
