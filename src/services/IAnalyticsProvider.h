#pragma once
// One analytics service as the analytics center reaches it.
#include <string>

#include "services/AnalyticsParameters.h"
#include "services/PROVIDERS.h"

namespace Brannock::Services::ExternalServices::Analytics {

class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;
  // Events wait until the provider can take them.
  virtual bool IsReady() const = 0;
  // Which bit of a providers mask selects this provider.
  virtual PROVIDERS provider() const = 0;
  virtual void Init() = 0;
  virtual void SendEvent(const std::string& key, const Parameters& parameters) = 0;
};

}  // namespace Brannock::Services::ExternalServices::Analytics
