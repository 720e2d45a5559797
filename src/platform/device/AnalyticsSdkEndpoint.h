#pragma once
// The analytics SDK's calls, each turned into one line on a sink:
//   {"provider": "analytics", "kind": "initialize" | "progression" | "design" | "resource",
//    "key": ..., "value": ..., "parameters": {...}}
// progression: key = the levels joined by ":", value = the score or null,
//              parameters = status ("start", "complete", "fail") and the levels given;
// design:      key = the event id, value = the value or null, parameters = the custom fields;
// resource:    key = the currency, value = the amount, parameters = flow ("source", "sink"),
//              itemType, itemId.
#include <memory>

#include "platform/device/AnalyticsSdk.h"
#include "platform/io/JsonLineSink.h"

namespace platform {

class AnalyticsSdkEndpoint : public AnalyticsSdk {
 public:
  explicit AnalyticsSdkEndpoint(std::shared_ptr<JsonLineSink> sink);

  void Initialize() override;
  void AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                           const std::string& progression02 = "", const std::string& progression03 = "",
                           std::optional<int> score = std::nullopt) override;
  void AddDesignEvent(const std::string& eventId, std::optional<float> value = std::nullopt,
                      const Json& customFields = Json::object()) override;
  void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                        const std::string& itemId) override;

 private:
  void Send(const char* kind, const std::string& key, Json value, Json parameters = Json::object());

  std::shared_ptr<JsonLineSink> m_sink;
};

}  // namespace platform
