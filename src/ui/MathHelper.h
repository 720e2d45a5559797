#pragma once
// Short labels for large amounts (coins, gems, rewards): the leading digits of the value
// with a magnitude suffix, so 1234 reads "1.23K" and a full wallet still fits its bar.
// The decimal separator follows the player's culture.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct CultureInfo;

namespace Tarvel::Helpers {

class MathHelper {
 public:
  // The suffix of each thousands group: index 1 is thousands, 2 millions, and so on.
  static constexpr std::array<std::string_view, 14> EndLetters = {"",   "K",  "M",  "B",  "T",  "Qa", "Qi",
                                                                  "Sx", "Sp", "Oc", "No", "Dc", "Un", "Du"};

  // `significantNumbers` digits at most before the suffix, of which at most `decimalCount`
  // after the point; digits past them are cut, never rounded. Written in the application's
  // current culture.
  static std::string ConvertToEngineeringNotation(uint64_t value, int significantNumbers, int decimalCount);
  // The same, written in `culture`.
  static std::string ConvertToEngineeringNotation(uint64_t value, int significantNumbers, int decimalCount,
                                                  const CultureInfo& culture);

 private:
  // The leading digits, with a point and the cut decimals when there is room for them.
  static std::string MantissaText(const std::string& digits, int significantNumbers, int decimalCount);
  // A number as the culture writes it in general form: no group separators, the shortest
  // decimals that give the number back, so trailing zeros disappear.
  static std::string FormatFloat(float number, const CultureInfo& culture);
};

}  // namespace Tarvel::Helpers
