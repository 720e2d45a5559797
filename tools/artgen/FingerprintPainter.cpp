/*
 * Paints a dark oval pad and lays twenty light ridge lines over it, all steered by one seeded
 * generator. Draw settles the pattern, core, spacing and tilt first, then builds each ridge as a
 * flat x, y list and hands it to DrawRidge, which breaks it at random points. Both share the same
 * Rng, so adding, removing or reordering a random draw changes everything after it for a given
 * seed.
 */
#include "tools/artgen/FingerprintPainter.h"

#include <cmath>

namespace artgen {
namespace {

constexpr double kPadX = 50, kPadY = 51, kPadRx = 33, kPadRy = 44;

}  // namespace

void FingerprintPainter::DrawRidge(Canvas& canvas, const std::vector<double>& xy, Rng& rng) {
  cairo_t* cr = canvas.Context();
  const Colour ridge = Palette::Get("cream");
  bool drawing = false;
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    // One number is drawn per point, whether the pen is down or not. A gap strokes the piece
    // gathered so far and lifts the pen; the next point without a gap starts a new piece.
    const bool gap = rng.Chance(0.035);
    if (gap || !drawing) {
      if (drawing) canvas.StrokeBand(ridge, 1.5, false);
      cairo_new_path(cr);
      cairo_move_to(cr, xy[i], xy[i + 1]);
      drawing = !gap;
      continue;
    }
    cairo_line_to(cr, xy[i], xy[i + 1]);
  }
  if (drawing) canvas.StrokeBand(ridge, 1.5, false);
}

void FingerprintPainter::Draw(Canvas& canvas, uint64_t seed) {
  Rng rng(seed);
  cairo_t* cr = canvas.Context();
  cairo_new_path(cr);
  canvas.Ellipse(kPadX, kPadY, kPadRx, kPadRy);
  canvas.FillAndOutline(Palette::Get("black"));

  cairo_save(cr);
  // The outer ridges run past the pad, so they are clipped to an ellipse 2 units smaller than it.
  canvas.Ellipse(kPadX, kPadY, kPadRx - 2, kPadRy - 2);
  cairo_clip(cr);
  cairo_new_path(cr);
  const int pattern = rng.Below(3);
  const double cx = kPadX + rng.Range(-6, 6), cy = kPadY + rng.Range(-8, 4);
  const double spacing = rng.Range(4.4, 5.2);
  const double tilt = rng.Range(-0.35, 0.35);
  for (int k = 0; k < 20; ++k) {
    std::vector<double> xy;
    const double r = spacing * (k + 0.6);
    if (pattern == 0) {  // whorl: rings around the core, a little squashed
      // The end is inclusive: i = 96 gives the full turn and repeats the first point, which closes
      // the ring.
      for (int i = 0; i <= 96; ++i) {
        const double a = i * 2 * M_PI / 96;
        const double wobble = 1 + 0.05 * std::sin(3 * a + k);
        xy.push_back(cx + r * 0.82 * wobble * std::cos(a + tilt));
        xy.push_back(cy + r * wobble * std::sin(a + tilt));
      }
    } else if (pattern == 1) {  // loop: a bend over the core, both sides running down and to one side
      for (int i = 0; i <= 90; ++i) {
        const double t = i / 90.0;
        double x, y;
        // The first quarter of t climbs the left leg (d falls from 1 to 0), the middle half bends
        // over the core and the last quarter descends the right leg. The parts join: at t = 0.25
        // the angle is pi, so x is cx - 0.75 r, just where the left leg ends.
        if (t < 0.25 || t > 0.75) {
          const double d = t < 0.25 ? (0.25 - t) * 4 : (t - 0.75) * 4;
          const double side = t < 0.25 ? -1 : 1;
          x = cx + side * r * 0.75 + d * 30 * tilt;
          y = cy + d * 60;
        } else {
          const double a = M_PI + (t - 0.25) * 2 * M_PI;
          x = cx + r * 0.75 * std::cos(a);
          y = cy + r * 0.75 * std::sin(a);
        }
        xy.push_back(x);
        xy.push_back(y);
      }
    } else {  // arch: waves across the pad, raised in the middle
      const double base = 8 + k * spacing;
      for (int i = 0; i <= 60; ++i) {
        const double x = 12 + i * 76.0 / 60;
        const double lift = 12 * std::exp(-std::pow((x - cx) / 18, 2));
        xy.push_back(x);
        xy.push_back(base - lift + tilt * (x - 50) * 0.3);
      }
    }
    DrawRidge(canvas, xy, rng);
  }
  cairo_restore(cr);
}

}  // namespace artgen
