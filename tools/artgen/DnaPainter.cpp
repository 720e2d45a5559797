/*
 * Paints a rounded gel, then four lanes, then one or two bands per strip in each lane. The seed
 * feeds one random sequence, so the same seed repeats the picture and every draw depends on those
 * before it.
 */
#include "tools/artgen/DnaPainter.h"

#include "tools/artgen/FaceLayout.h"
#include "tools/artgen/Rng.h"

namespace artgen {

void DnaPainter::Draw(Canvas& canvas, uint64_t seed) {
  Rng rng(seed);
  cairo_t* cr = canvas.Context();
  const Colour gel = Palette::Get("navy");
  cairo_new_path(cr);
  canvas.RoundedRect(6, 3, 88, 94, 9);
  canvas.FillAndOutline(gel);
  const Colour glow = Palette::Get(rng.Pick(std::vector<std::string>{"teal", "yellow", "pink", "green"}));
  for (int lane = 0; lane < 4; ++lane) {
    const double x = 15 + lane * 18.5;
    cairo_new_path(cr);
    canvas.RoundedRect(x, 7, 14, 86, 3);
    canvas.FillAndOutline(gel.Shade(0.12), false);
    for (int strip = 0; strip < FaceLayout::kStrips; ++strip) {
      // Insetting both ends by 3.5 leaves 7 empty units across each strip boundary: strip 1 may
      // only hold bands from 23.5 to 36.5.
      const double top = FaceLayout::StripTop(strip) + 3.5, bottom = FaceLayout::StripBottom(strip) - 3.5;
      // Keep clear of the gel's rounded ends.
      const double lo = strip == 0 ? top + 6 : top, hi = strip == 4 ? bottom - 6 : bottom;
      const int bands = 1 + rng.Below(2);
      double y = lo + rng.Range(0, 2);
      for (int b = 0; b < bands && y < hi - 2; ++b) {
        const double h = rng.Range(2.2, 4.0);
        // A band that would pass the lower limit is dropped, not shortened, so a strip may show
        // fewer bands than were drawn for it.
        if (y + h > hi) break;
        cairo_new_path(cr);
        canvas.RoundedRect(x + 1, y, 12, h, h / 2);
        canvas.FillAndOutline(glow.Shade(rng.Range(0.0, 0.4)), false);
        y += h + rng.Range(2.5, 6.0);
      }
    }
  }
}

}  // namespace artgen
