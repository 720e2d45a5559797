#include "services/AnalyticsParameters.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Brannock::Services::ExternalServices::Analytics {

namespace {

std::optional<double> ParseNumber(const std::string& text) {
  double number = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::string ParameterText(const ParameterValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  char buffer[32];
  auto [ptr, error] = std::to_chars(buffer, buffer + sizeof(buffer), std::get<float>(value));
  return error == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

std::optional<float> ParameterFloat(const ParameterValue& value) {
  if (const auto* number = std::get_if<float>(&value)) return *number;
  if (const auto* number = std::get_if<int>(&value)) return static_cast<float>(*number);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1.0f : 0.0f;
  std::optional<double> parsed = ParseNumber(std::get<std::string>(value));
  if (!parsed || std::fabs(*parsed) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*parsed);
}

std::optional<int> ParameterInt(const ParameterValue& value) {
  if (const auto* number = std::get_if<int>(&value)) return *number;
  std::optional<float> number = ParameterFloat(value);
  if (!number || *number < static_cast<float>(std::numeric_limits<int>::min()) ||
      *number >= static_cast<float>(std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

platform::Json ParameterJson(const ParameterValue& value) {
  return std::visit([](const auto& v) { return platform::Json(v); }, value);
}

const ParameterValue* FindParameter(const Parameters& parameters, const std::string& key) {
  auto it = parameters.find(key);
  return it == parameters.end() ? nullptr : &it->second;
}

}  // namespace Brannock::Services::ExternalServices::Analytics
