#pragma once
// The install-attribution service's SDK, as the game's attribution provider calls it:
// obtain the instance for the API key, opt in device parameters, connect, send events.
#include <string>
#include <vector>

namespace platform {

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;
  // The instance for this API key (a secret: implementations never log nor write it).
  virtual AttributionSdk& Instance(const std::string& apiKey) = 0;
  virtual void OptInParams(const std::vector<std::string>& parameters) = 0;
  virtual void Connect() = 0;
  virtual void SendEvent(const std::string& name) = 0;
  virtual void SendEvent(const std::string& name, const std::string& value) = 0;
};

}  // namespace platform
