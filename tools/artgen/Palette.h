#pragma once
// The one limited palette every generated picture draws from.
#include <string>
#include <string_view>
#include <vector>

namespace artgen {

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;
  Colour WithAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Mixed towards white (amount > 0) or black (amount < 0).
  Colour Shade(double amount) const;
};

class Palette {
 public:
  // A palette name ("steel", "skin_3") or "#rrggbb" / "#rrggbbaa"; false when neither.
  static bool Find(std::string_view name, Colour& out);
  // Like Find, but a bad name is an error the caller reports.
  static Colour Get(std::string_view name);

  static const Colour& Ink();  // the outline colour of every shape
  static const std::vector<std::string>& SkinTones();
  static const std::vector<std::string>& HairColours();
  static const std::vector<std::string>& ClothColours();
  static const std::vector<std::string>& CardColours();
};

}  // namespace artgen
