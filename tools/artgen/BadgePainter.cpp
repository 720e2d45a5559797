#include "tools/artgen/BadgePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {
namespace {

std::vector<double> Star(double cx, double cy, double outer, double inner, int points) {
  std::vector<double> xy;
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = -M_PI / 2 + i * M_PI / points;
    xy.push_back(cx + r * std::cos(a));
    xy.push_back(cy + r * std::sin(a));
  }
  return xy;
}

}  // namespace

void BadgePainter::Draw(Canvas& canvas, int rank) {
  cairo_t* cr = canvas.Context();
  static const char* metals[] = {"bronze", "silver", "gold", "teal"};
  const int tier = std::min(rank / 3, 3);
  const int step = tier == 3 ? 3 : rank % 3 + 1;
  const Colour metal = Palette::Get(metals[tier]);
  cairo_new_path(cr);
  switch (rank % 3) {
    case 0: {  // six-pointed police star with round tips
      const std::vector<double> star = Star(50, 46, 40, 24, 6);
      canvas.Polygon(star);
      for (size_t point = 0; point < star.size(); point += 4) canvas.Circle(star[point], star[point + 1], 4.5);
      canvas.FillUnion(metal);
      break;
    }
    case 1:  // shield
      cairo_move_to(cr, 50, 6);
      cairo_curve_to(cr, 62, 12, 76, 12, 86, 10);
      cairo_curve_to(cr, 88, 45, 76, 72, 50, 88);
      cairo_curve_to(cr, 24, 72, 12, 45, 14, 10);
      cairo_curve_to(cr, 24, 12, 38, 12, 50, 6);
      cairo_close_path(cr);
      canvas.FillAndOutline(metal);
      break;
    default:  // seal with a scalloped edge
      for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        canvas.Circle(50 + 36 * std::cos(a), 46 + 36 * std::sin(a), 8);
      }
      canvas.Circle(50, 46, 38);
      canvas.FillUnion(metal);
      break;
  }
  cairo_new_path(cr);
  canvas.Circle(50, 46, 17);
  canvas.FillAndOutline(metal.Shade(-0.18));
  canvas.Polygon(Star(50, 46.5, 12, 5.2, 5));
  canvas.FillAndOutline(metal.Shade(0.45));
  for (int i = 0; i < step; ++i) {
    const double x = 50 + (i - (step - 1) / 2.0) * 13;
    canvas.Polygon(Star(x, 90, 6.5, 2.8, 5));
    canvas.FillAndOutline(Palette::Get("yellow"));
  }
}

}  // namespace artgen
