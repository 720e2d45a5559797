#include "platform/io/JsonLineSink.h"

#include <charconv>

namespace platform {

Json JsonLineSink::Number(float value) {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error != std::errc()) return static_cast<double>(value);
  Json parsed = Json::parse(text, end, nullptr, false);
  return parsed.is_number() ? parsed : Json(static_cast<double>(value));
}

Json JsonLineSink::SdkCall(const char* provider, const char* kind, const std::string& key, Json value,
                           Json parameters) {
  return Json{{"provider", provider},
              {"kind", kind},
              {"key", key},
              {"value", std::move(value)},
              {"parameters", std::move(parameters)}};
}

}  // namespace platform
