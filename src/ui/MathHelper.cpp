#include "ui/MathHelper.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "app/ApplicationManager.h"
#include "app/CultureInfo.h"

namespace Tarvel::Helpers {

std::string MathHelper::ConvertToEngineeringNotation(uint64_t value, int significantNumbers, int decimalCount) {
  return ConvertToEngineeringNotation(value, significantNumbers, decimalCount, ApplicationManager::currentCulture());
}

std::string MathHelper::ConvertToEngineeringNotation(uint64_t value, int significantNumbers, int decimalCount,
                                                     const CultureInfo& culture) {
  const std::string digits = std::to_string(value);
  const int len = static_cast<int>(digits.size());
  // A short amount is shown whole. Whole numbers carry no separator in general form, so the
  // digits are the culture's text too (even past the 32-bit range a long count may reach).
  if (len <= significantNumbers) return digits;

  const std::string mantissa = MantissaText(digits, significantNumbers, decimalCount);
  float number = 0.0f;
  std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), number);
  return FormatFloat(number, culture) + std::string(EndLetters[static_cast<size_t>((len - 1) / 3)]);
}

std::string MathHelper::MantissaText(const std::string& digits, int significantNumbers, int decimalCount) {
  int head = static_cast<int>(digits.size() % 3);
  if (head == 0) head = 3;
  std::string mantissa = digits.substr(0, static_cast<size_t>(head));
  const int decimals = std::min(significantNumbers - head, decimalCount);
  if (decimals > 0) mantissa += "." + digits.substr(static_cast<size_t>(head), static_cast<size_t>(decimals));
  return mantissa;
}

std::string MathHelper::FormatFloat(float number, const CultureInfo& culture) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed);
  std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
  const size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, culture.numberDecimalSeparator);
  return text;
}

}  // namespace Tarvel::Helpers
