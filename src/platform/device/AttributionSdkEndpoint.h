#pragma once
// The attribution SDK's calls, each turned into one line on a sink:
//   {"provider": "attribution", "kind": "instance" | "opt in" | "connect" | "attribution event",
//    "key": ..., "value": ..., "parameters": {...}}
// instance and connect carry {"hasApiKey": bool}: the key itself is a secret and is kept in
// memory only. opt in: value = the parameter names; attribution event: key = the event name,
// value = the value text or null.
#include <memory>

#include "platform/device/AttributionSdk.h"
#include "platform/io/JsonLineSink.h"

namespace platform {

class AttributionSdkEndpoint : public AttributionSdk {
 public:
  explicit AttributionSdkEndpoint(std::shared_ptr<JsonLineSink> sink);

  AttributionSdk& Instance(const std::string& apiKey) override;
  void OptInParams(const std::vector<std::string>& parameters) override;
  void Connect() override;
  void SendEvent(const std::string& name) override;
  void SendEvent(const std::string& name, const std::string& value) override;

 private:
  void Send(const char* kind, const std::string& key, Json value, Json parameters = Json::object());

  std::shared_ptr<JsonLineSink> m_sink;
  std::string m_apiKey;
};

}  // namespace platform
