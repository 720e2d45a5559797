/*
 * Paints brows, eyes and nose from simple shapes placed around the centre line x = 50. Paired
 * features loop over side, -1 for the picture's left and 1 for its right, and multiply offsets by
 * it to mirror them. DrawEyes fixes the stacking in its strip: brows, eyes, scar, patch, then
 * glasses. Many colours come straight from the palette, not through Tone, so both entry points
 * return at once for a silhouette.
 */
#include "tools/artgen/FeaturePainter.h"

#include <cmath>

namespace artgen {
namespace {

constexpr double kEyeY = 31.5;
// Distance of each eye from the centre line, which puts the eyes at x = 37.5 and 62.5. Brows,
// patch and glasses use it too, so they move with the eyes.
constexpr double kEyeGap = 12.5;
constexpr double kBrowY = 25.0;

}  // namespace

void FeaturePainter::DrawEyes(Canvas& canvas) const {
  if (m_face.silhouette) return;
  cairo_t* cr = canvas.Context();
  DrawBrows(canvas);
  for (int side : {-1, 1}) {
    const double cx = 50 + side * kEyeGap;
    // The patch covers the left eye, so that eye and the bag under it are not drawn.
    if (m_face.eyepatch && side < 0) continue;
    DrawEye(canvas, cx, side);
    if (m_face.bags) {
      cairo_new_path(cr);
      cairo_arc(cr, cx, kEyeY + 2.5, 4.5, 0.25 * M_PI, 0.75 * M_PI);
      canvas.StrokeBand(m_face.Tone(m_face.skin, -0.3), 0.8, false);
    }
  }
  if (m_face.scar) {
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 22.5);
    cairo_line_to(cr, 67.5, 38);
    canvas.StrokeBand(Palette::Get("pink"), 1.4, false);
    // Three stitches cross the scar at a quarter, half and three quarters of its length, which
    // runs 7.5 across and 15.5 down. The second is centred on (63.75, 30.25). Their direction, 3.6
    // across and 1.8 up, is nearly square to the scar.
    for (int i = 1; i <= 3; ++i) {
      const double t = i / 4.0;
      cairo_new_path(cr);
      cairo_move_to(cr, 60 + 7.5 * t - 1.8, 22.5 + 15.5 * t + 0.9);
      cairo_line_to(cr, 60 + 7.5 * t + 1.8, 22.5 + 15.5 * t - 0.9);
      canvas.StrokeBand(Palette::Get("red_dark"), 0.6, false);
    }
  }
  if (m_face.eyepatch) DrawEyepatch(canvas);
  if (m_face.glasses != 0) DrawGlasses(canvas);
}

void FeaturePainter::DrawBrows(Canvas& canvas) const {
  cairo_t* cr = canvas.Context();
  // White hair gets grey brows.
  const Colour colour = m_face.Tone(m_face.hair == "hair_white" ? "hair_grey" : m_face.hair, -0.15);
  // The single brow is one curve from x = 32.5 to 67.5, so it is drawn once, outside the loop over
  // the sides.
  if (m_face.brows == 6) {  // one brow across
    cairo_new_path(cr);
    cairo_move_to(cr, 50 - kEyeGap - 5, kBrowY + 0.5);
    cairo_curve_to(cr, 45, kBrowY - 1.5, 55, kBrowY - 1.5, 50 + kEyeGap + 5, kBrowY + 0.5);
    canvas.StrokeBand(colour, 2.2, true);
    return;
  }
  for (int side : {-1, 1}) {
    const double cx = 50 + side * kEyeGap;
    // Inner is the end nearer the nose on both sides: 42.5 on the left and 57.5 on the right.
    // Slopes written with inner and outer therefore mirror by themselves.
    const double inner = cx - side * 5, outer = cx + side * 5;
    cairo_new_path(cr);
    switch (m_face.brows) {
      case 0:
        // Continues the loop over the sides, not just the switch, so nothing is stroked for this
        // style.
        continue;  // none to speak of
      case 2:      // arched
        cairo_move_to(cr, inner, kBrowY + 1);
        cairo_curve_to(cr, inner + side * 3, kBrowY - 2.5, outer - side * 3, kBrowY - 2.5, outer, kBrowY + 0.5);
        break;
      case 3:  // angry: inner ends low
        cairo_move_to(cr, inner, kBrowY + 2);
        cairo_line_to(cr, outer, kBrowY - 1.5);
        break;
      case 5:  // worried: inner ends high
        cairo_move_to(cr, inner, kBrowY - 1.5);
        cairo_line_to(cr, outer, kBrowY + 1.5);
        break;
      default:
        cairo_move_to(cr, inner, kBrowY);
        cairo_line_to(cr, outer, kBrowY);
        break;
    }
    // Styles 1 and 4 share the straight line of the default case; 4 is told apart here by its
    // thicker, outlined stroke.
    canvas.StrokeBand(colour, m_face.brows == 4 ? 2.8 : 1.8, m_face.brows == 4);
  }
}

// Styles: 0 dots, 1 whites and pupils, 2 sleepy, 3 closed smiles, 4 big irises, 5 narrowed.
void FeaturePainter::DrawEye(Canvas& canvas, double cx, int side) const {
  cairo_t* cr = canvas.Context();
  const Colour white = Palette::Get("white"), ink = Palette::Ink();
  // Gaze runs from -1 to 1 and moves the pupil by up to 1.2 units. Both eyes shift the same way,
  // as it isn't multiplied by side. Styles 0 and 3 don't use it.
  const double px = cx + m_face.gaze * 1.2;
  cairo_new_path(cr);
  switch (m_face.eyes) {
    case 0:
      canvas.Circle(cx, kEyeY, 2.6);
      canvas.FillAndOutline(ink, false);
      canvas.Circle(cx + 0.9, kEyeY - 0.9, 0.8);
      canvas.FillAndOutline(white, false);
      break;
    case 3:
      // The upper part of a circle centred below the eye line, so the closed eye arches upwards,
      // with its top at y = 29.5.
      cairo_arc(cr, cx, kEyeY + 1.5, 3.5, 1.15 * M_PI, 1.85 * M_PI);
      canvas.StrokeBand(ink, 1.4, false);
      break;
    case 4:
      canvas.Circle(cx, kEyeY, 5.2);
      canvas.FillAndOutline(white);
      canvas.Circle(px, kEyeY + 0.4, 3.0);
      canvas.FillAndOutline(Palette::Get(m_face.iris), false);
      canvas.Circle(px, kEyeY + 0.4, 1.5);
      canvas.FillAndOutline(ink, false);
      // The highlight moves with the pupil and is painted last, over iris and pupil.
      canvas.Circle(px + 1.1, kEyeY - 0.8, 0.8);
      canvas.FillAndOutline(white, false);
      break;
    // Styles 1, 2 and 5 share this white and pupil; 2 and 5 then add a lid.
    default:
      canvas.Ellipse(cx, kEyeY, 4.6, 3.8);
      canvas.FillAndOutline(white);
      canvas.Circle(px, kEyeY + 0.3, 2.0);
      canvas.FillAndOutline(ink, false);
      if (m_face.eyes == 2 || m_face.eyes == 5) {
        // A lid over the top half (sleepy) or slanted across (narrowed).
        cairo_save(cr);
        canvas.Ellipse(cx, kEyeY, 4.6, 3.8);
        cairo_clip(cr);
        cairo_new_path(cr);
        // Multiplying by side mirrors the slant. For the right eye the lid's edge falls from 30.2
        // at the inner end to 33.4 at the outer; sleepy lids stay level at 31.8.
        const double tilt = m_face.eyes == 5 ? 1.6 * side : 0;
        // The top and sides lie outside the eye's ellipse, where the clip removes them, so only
        // the slanted lower edge shows as an ink line.
        canvas.Polygon({cx - 6, kEyeY - 5, cx + 6, kEyeY - 5, cx + 6, kEyeY + 0.3 + tilt, cx - 6, kEyeY + 0.3 - tilt});
        canvas.FillAndOutline(m_face.Tone(m_face.skin, -0.08));
        cairo_restore(cr);
        cairo_new_path(cr);
        // The lid covered the inner part of the eye's rim. It is inked again after the restore,
        // when the clip no longer trims it.
        canvas.Ellipse(cx, kEyeY, 4.6, 3.8);
        canvas.Outline();
      }
      break;
  }
}

void FeaturePainter::DrawGlasses(Canvas& canvas) const {
  cairo_t* cr = canvas.Context();
  const Colour frame = Palette::Get(m_face.glasses == 3 ? "black" : "ink");
  for (int side : {-1, 1}) {
    const double cx = 50 + side * kEyeGap;
    cairo_new_path(cr);
    if (m_face.glasses == 1) {
      canvas.Circle(cx, kEyeY, 6.2);
    } else {
      // Square and dark glasses share this lens; the dark ones have rounder corners.
      canvas.RoundedRect(cx - 7, kEyeY - 5.2, 14, 10.8, m_face.glasses == 3 ? 4 : 2.5);
    }
    if (m_face.glasses == 3) {
      // Dark lenses are filled with the frame colour and hide the eyes, with a pale glint on top.
      // The others get a thin tint the eyes show through, which is why glasses are drawn after
      // them.
      canvas.FillAndOutline(frame);
      canvas.Ellipse(cx - 2.5, kEyeY - 2, 2.2, 1.2);
      canvas.FillAndOutline(Palette::Get("white").WithAlpha(0.5), false);
    } else {
      canvas.FillAndOutline(Palette::Get("sky").WithAlpha(0.35));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx + side * 6.5, kEyeY - 1.5);
    // The arm ends 31.5 units from the centre, close to the head's edge, which is 31 to 33 units
    // out in this strip.
    cairo_line_to(cr, 50 + side * 31.5, kEyeY - 2.5);
    canvas.StrokeBand(frame, 1.0, false);
  }
  cairo_new_path(cr);
  // The bridge joins the lenses from x = 43.5 to 56.5, bowing upwards in the middle.
  cairo_move_to(cr, 50 - kEyeGap + 6, kEyeY - 1);
  cairo_curve_to(cr, 48, kEyeY - 3, 52, kEyeY - 3, 50 + kEyeGap - 6, kEyeY - 1);
  canvas.StrokeBand(frame, 1.2, false);
}

void FeaturePainter::DrawEyepatch(Canvas& canvas) const {
  cairo_t* cr = canvas.Context();
  const Colour black = Palette::Get("black");
  // The strap runs to the temple and up under the hair.
  cairo_new_path(cr);
  cairo_move_to(cr, 19.5, 28.5);
  // The strap bends at the centre of the eye, and the patch painted afterwards covers the bend.
  // Its upper end at y = 21.6 is still within strip 1, which begins at 20.
  cairo_line_to(cr, 50 - kEyeGap, kEyeY);
  cairo_line_to(cr, 53, 21.6);
  canvas.StrokeBand(black, 1.1, false);
  cairo_new_path(cr);
  canvas.Ellipse(50 - kEyeGap, kEyeY, 6, 5.2);
  canvas.FillAndOutline(black);
}

// Styles: 0 round, 1 button, 2 long, 3 hooked, 4 wide, 5 drawn as a line.
void FeaturePainter::DrawNose(Canvas& canvas) const {
  if (m_face.silhouette) return;
  cairo_t* cr = canvas.Context();
  const Colour skin = m_face.Tone(m_face.skin, -0.12), ink = Palette::Ink();
  // Blush, freckles and mole go down before the nose, so the nose covers them wherever they meet.
  if (m_face.blush) {
    for (int side : {-1, 1}) {
      cairo_new_path(cr);
      canvas.Ellipse(50 + side * 20, 54, 4.5, 2.5);
      canvas.FillAndOutline(Palette::Get("blush").WithAlpha(0.6), false);
    }
  }
  if (m_face.freckles) {
    for (int side : {-1, 1}) {
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // Freckles sit 14, 17 and 20 units from the centre, the middle one 2 units lower, mirrored
        // on the two cheeks.
        canvas.Circle(50 + side * (14 + i * 3), 50.5 + (i % 2) * 2, 0.7);
        canvas.FillAndOutline(m_face.Tone(m_face.skin, -0.4), false);
      }
    }
  }
  if (m_face.mole) {
    cairo_new_path(cr);
    canvas.Circle(64, 56.5, 1.1);
    canvas.FillAndOutline(m_face.Tone(m_face.skin, -0.55), false);
  }
  cairo_new_path(cr);
  switch (m_face.nose) {
    case 0:
      canvas.Circle(50, 50.5, 4.5);
      canvas.FillAndOutline(skin);
      break;
    case 1:
      canvas.Ellipse(50, 52, 3.8, 3.0);
      canvas.FillAndOutline(skin);
      // No new path is needed between nostrils, because each fill clears the one before.
      for (int side : {-1, 1}) {
        canvas.Circle(50 + side * 1.5, 53, 0.6);
        canvas.FillAndOutline(ink, false);
      }
      break;
    case 2:
      canvas.Polygon({49, 42, 44.5, 55, 47, 57.5, 53, 57.5, 55.5, 55, 51, 42});
      canvas.FillAndOutline(skin);
      break;
    case 3:
      cairo_move_to(cr, 49, 41.8);
      cairo_curve_to(cr, 56, 46, 59, 53, 54.5, 57);
      cairo_curve_to(cr, 52, 58.3, 48, 57.5, 46.5, 55.5);
      cairo_close_path(cr);
      canvas.FillAndOutline(skin);
      break;
    case 4:
      canvas.Ellipse(50, 53, 6.5, 4);
      canvas.FillAndOutline(skin);
      break;
    default:
      // Left open and stroked in ink: down the ridge to (54, 54), then back to the left under the
      // tip.
      cairo_move_to(cr, 50, 43);
      cairo_line_to(cr, 54, 54);
      cairo_line_to(cr, 48, 55);
      canvas.StrokeBand(ink, 1.3, false);
      break;
  }
}

}  // namespace artgen
