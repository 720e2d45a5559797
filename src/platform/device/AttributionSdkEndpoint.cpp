#include "platform/device/AttributionSdkEndpoint.h"

#include "platform/core/Log.h"

namespace platform {

AttributionSdkEndpoint::AttributionSdkEndpoint(std::shared_ptr<JsonLineSink> sink) : m_sink(std::move(sink)) {}

AttributionSdk& AttributionSdkEndpoint::Instance(const std::string& apiKey) {
  m_apiKey = apiKey;
  Send("instance", "", nullptr, Json{{"hasApiKey", !m_apiKey.empty()}});
  return *this;
}

void AttributionSdkEndpoint::OptInParams(const std::vector<std::string>& parameters) {
  Send("opt in", "", Json(parameters));
}

void AttributionSdkEndpoint::Connect() {
  if (m_apiKey.empty()) Log::Warning("AttributionSdk - connect without an API key");
  Send("connect", "", nullptr, Json{{"hasApiKey", !m_apiKey.empty()}});
}

void AttributionSdkEndpoint::SendEvent(const std::string& name) { Send("attribution event", name, nullptr); }

void AttributionSdkEndpoint::SendEvent(const std::string& name, const std::string& value) {
  Send("attribution event", name, value);
}

void AttributionSdkEndpoint::Send(const char* kind, const std::string& key, Json value, Json parameters) {
  if (m_sink) m_sink->Write(JsonLineSink::SdkCall("attribution", kind, key, std::move(value), std::move(parameters)));
}

}  // namespace platform
