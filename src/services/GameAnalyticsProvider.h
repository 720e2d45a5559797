#pragma once
// The game-analytics service. The game's own keys are none of the four that the service has
// special events for, so every event of this game leaves as a design event with its value.
#include <string>

#include "services/IAnalyticsProvider.h"

namespace platform {
class AnalyticsSdk;
}

namespace Brannock::Services::ExternalServices::Analytics {

class GameAnalyticsProvider : public IAnalyticsProvider {
 public:
  bool IsReady() const override { return true; }
  PROVIDERS provider() const override { return PROVIDERS::GAME_ANALYTICS; }
  // A persistent "GameAnalytics" object, then the service's initialisation.
  void Init() override;
  void SendEvent(const std::string& key, const Parameters& parameters) override;

 private:
  // The device's analytics SDK; none (and one log line) when the device has no services.
  platform::AnalyticsSdk* Sdk();
  void SendProgression(const std::string& key, const Parameters& parameters, platform::AnalyticsSdk& sdk);
  void SendResource(const std::string& key, const Parameters& parameters, platform::AnalyticsSdk& sdk);

  bool m_reportedNoSdk = false;
};

}  // namespace Brannock::Services::ExternalServices::Analytics
