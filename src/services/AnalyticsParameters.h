#pragma once
// The named parameters of an analytics event: text, integer, float or boolean values, kept in
// the order they were added. The readers below give a parameter in the form a service wants.
#include <optional>
#include <string>
#include <variant>

#include "platform/core/Json.h"
#include "services/DictionnaryExtensions.h"

namespace Brannock::Services::ExternalServices::Analytics {

using ParameterValue = std::variant<std::string, int, float, bool>;
using Parameters = Brannock::Services::Dictionary<std::string, ParameterValue>;

// Text of a value: the text itself, the decimal number (a float in its shortest form, so 1 and
// 3.5 read "1" and "3.5"), "true" or "false".
std::string ParameterText(const ParameterValue& value);
// The value as a number; text that is not a number gives nothing.
std::optional<float> ParameterFloat(const ParameterValue& value);
// The value as a whole number (a float is truncated); text that is not a number gives nothing.
std::optional<int> ParameterInt(const ParameterValue& value);
// The value in a JSON document (for logs and tests).
platform::Json ParameterJson(const ParameterValue& value);

// The parameter under `key`, when there is one.
const ParameterValue* FindParameter(const Parameters& parameters, const std::string& key);

}  // namespace Brannock::Services::ExternalServices::Analytics
