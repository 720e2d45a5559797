/*
 * Paints a rounded card with rays, stars on secret cards only, a dark silhouette and a question
 * mark. The layers are painted back to front inside a clip of the card's shape, and the card's
 * outline follows once that clip is gone. The seed drives both the card's own choices and the
 * silhouette's recipe, so the same seed, size and secret flag repeat the picture.
 */
#include "tools/artgen/OfferCardPainter.h"

#include <cmath>

#include "tools/artgen/FacePicture.h"
#include "tools/artgen/FaceRecipe.h"
#include "tools/artgen/Rng.h"

namespace artgen {

void OfferCardPainter::Draw(Canvas& canvas, uint64_t seed, bool secret) {
  Rng rng(seed);
  cairo_t* cr = canvas.Context();
  const double w = canvas.DesignWidth(), h = canvas.DesignHeight();
  // Only an ordinary card uses up a random number here, so the same seed gives a secret card a
  // different ray angle.
  const Colour card = Palette::Get(secret ? "purple_dark" : rng.Pick(Palette::CardColours()));

  cairo_new_path(cr);
  canvas.RoundedRect(3, 3, w - 6, h - 6, 10);
  canvas.FillAndOutline(card, false);
  cairo_save(cr);
  canvas.RoundedRect(3, 3, w - 6, h - 6, 10);
  cairo_clip(cr);
  cairo_new_path(cr);
  // Rays from behind the culprit's head.
  const double rayX = w / 2, rayY = h * 0.55;
  const double turn = rng.Range(0, M_PI / 8);
  // Stepping by 2 paints eight wedges of 22.5 degrees with equal gaps between them. They go into
  // one path and are filled together below.
  for (int i = 0; i < 16; i += 2) {
    const double a0 = turn + i * M_PI / 8, a1 = a0 + M_PI / 8;
    cairo_move_to(cr, rayX, rayY);
    cairo_line_to(cr, rayX + 150 * std::cos(a0), rayY + 150 * std::sin(a0));
    cairo_line_to(cr, rayX + 150 * std::cos(a1), rayY + 150 * std::sin(a1));
    cairo_close_path(cr);
  }
  canvas.FillAndOutline(card.Shade(0.14), false);
  if (secret) {
    for (int i = 0; i < 9; ++i) {
      const double x = rng.Range(10, w - 10), y = rng.Range(8, h * 0.45), r = rng.Range(1.5, 3.2);
      cairo_new_path(cr);
      canvas.Circle(x, y, r);
      canvas.FillAndOutline(Palette::Get("yellow").WithAlpha(0.8), false);
    }
  }
  // The silhouette, scaled into the lower part of the card.
  cairo_save(cr);
  // At scale 0.84 the face's middle, x = 50, lies 42 units from its left, hence w / 2 - 42 to
  // centre it. A point at y = 100 lands at h + 2, beyond the card's lower edge, where the clip
  // cuts it off.
  cairo_translate(cr, w / 2 - 42, h - 82);
  cairo_scale(cr, 0.84, 0.84);
  FacePicture::DrawAll(canvas, FaceRecipe::Silhouette(seed, Palette::Get("ink").WithAlpha(0.88)));
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 34);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, "?", &extents);
  // The bearings are the offset from the text origin to the glyph's ink box. Taking them off
  // centres the visible mark, not its advance box, on (w / 2, h - 46).
  cairo_move_to(cr, w / 2 - extents.width / 2 - extents.x_bearing, h - 46 - extents.height / 2 - extents.y_bearing);
  cairo_text_path(cr, "?");
  canvas.FillAndOutline(Palette::Get(secret ? "gold" : "white"));
  cairo_restore(cr);

  // The clip was dropped by the restore above, so it cannot cut into this outline, which also
  // covers the edges of the layers beneath.
  cairo_new_path(cr);
  canvas.RoundedRect(3, 3, w - 6, h - 6, 10);
  canvas.Outline();
}

}  // namespace artgen
