#include "platform/device/AnalyticsSdkEndpoint.h"

namespace platform {
namespace {

const char* StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "start";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Fail:
      return "fail";
  }
  return "start";
}

}  // namespace

AnalyticsSdkEndpoint::AnalyticsSdkEndpoint(std::shared_ptr<JsonLineSink> sink) : m_sink(std::move(sink)) {}

void AnalyticsSdkEndpoint::Initialize() { Send("initialize", "", nullptr); }

void AnalyticsSdkEndpoint::AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                               const std::string& progression02, const std::string& progression03,
                                               std::optional<int> score) {
  Json parameters{{"status", StatusName(status)}, {"progression01", progression01}};
  std::string key = progression01;
  // A third level only counts under a second one, as the service nests them.
  if (!progression02.empty()) {
    parameters["progression02"] = progression02;
    key += ":" + progression02;
    if (!progression03.empty()) {
      parameters["progression03"] = progression03;
      key += ":" + progression03;
    }
  }
  Send("progression", key, score ? Json(*score) : Json(nullptr), std::move(parameters));
}

void AnalyticsSdkEndpoint::AddDesignEvent(const std::string& eventId, std::optional<float> value,
                                          const Json& customFields) {
  Send("design", eventId, value ? JsonLineSink::Number(*value) : Json(nullptr),
       customFields.is_object() ? customFields : Json::object());
}

void AnalyticsSdkEndpoint::AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                            const std::string& itemType, const std::string& itemId) {
  Json parameters{
      {"flow", flow == ResourceFlow::Source ? "source" : "sink"}, {"itemType", itemType}, {"itemId", itemId}};
  Send("resource", currency, JsonLineSink::Number(amount), std::move(parameters));
}

void AnalyticsSdkEndpoint::Send(const char* kind, const std::string& key, Json value, Json parameters) {
  if (m_sink) m_sink->Write(JsonLineSink::SdkCall("analytics", kind, key, std::move(value), std::move(parameters)));
}

}  // namespace platform
