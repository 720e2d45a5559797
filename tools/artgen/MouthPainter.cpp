/*
 * Draws one of eight mouths and then, over it, an optional moustache in the hair colour. Draw
 * switches on the recipe's mouth number and ends by calling DrawMoustache, so the moustache covers
 * whatever it overlaps. A silhouette gets neither, since Draw returns before both. The recipe is
 * held by reference and must outlive the painter.
 */
#include "tools/artgen/MouthPainter.h"

#include <cmath>

namespace artgen {
namespace {

// The mouths are placed relative to this height, but the moustaches use fixed heights of their
// own, so moving one means moving the other by hand.
constexpr double kMouthY = 70.0;

}  // namespace

// Styles: 0 smile, 1 grin, 2 frown, 3 flat, 4 open, 5 smirk, 6 buck teeth, 7 lips.
void MouthPainter::Draw(Canvas& canvas) const {
  if (m_face.silhouette) return;
  cairo_t* cr = canvas.Context();
  const Colour ink = Palette::Ink(), white = Palette::Get("white");
  const double y = kMouthY;
  cairo_new_path(cr);
  switch (m_face.mouth) {
    case 0:
      // Angles grow from +x towards +y, which is downwards, so this is the lower part of a circle
      // centred at 64: its lowest point is at 73 and its ends are near 69.7.
      cairo_arc(cr, 50, y - 6, 9, 0.22 * M_PI, 0.78 * M_PI);
      canvas.StrokeBand(ink, 1.6, false);
      break;
    case 1:
      cairo_move_to(cr, 40, y - 3);
      cairo_line_to(cr, 60, y - 3);
      cairo_curve_to(cr, 60, y + 6, 40, y + 6, 40, y - 3);
      cairo_close_path(cr);
      canvas.FillAndOutline(white);
      // The recipe's gold tooth shows only in this mouth and in the buck teeth; the others ignore
      // it.
      if (m_face.goldTooth) {
        canvas.RoundedRect(52, y - 3, 3.2, 3.2, 0.6);
        canvas.FillAndOutline(Palette::Get("gold"));
      }
      break;
    case 2:
      // The upper part of a circle centred below the mouth, at 78, so the middle is the highest
      // point, at 69, and the ends hang near 71.6.
      cairo_arc(cr, 50, y + 8, 9, 1.25 * M_PI, 1.75 * M_PI);
      canvas.StrokeBand(ink, 1.6, false);
      break;
    case 3:
      cairo_move_to(cr, 43, y);
      cairo_line_to(cr, 57, y);
      canvas.StrokeBand(ink, 1.6, false);
      break;
    case 4:
      canvas.Ellipse(50, y, 3.5, 4.5);
      canvas.FillAndOutline(Palette::Get("black"));
      break;
    case 5:
      cairo_move_to(cr, 42, y + 1);
      cairo_curve_to(cr, 48, y + 3, 54, y + 2, 58, y - 3);
      canvas.StrokeBand(ink, 1.6, false);
      break;
    case 6:
      canvas.RoundedRect(46.5, y - 0.5, 3.3, 4, 0.8);
      canvas.FillAndOutline(white);
      canvas.RoundedRect(50.2, y - 0.5, 3.3, 4, 0.8);
      canvas.FillAndOutline(m_face.goldTooth ? Palette::Get("gold") : white);
      // The lip line comes after the teeth so that it runs across their upper edges.
      cairo_new_path(cr);
      cairo_move_to(cr, 41, y - 1);
      cairo_curve_to(cr, 46, y + 0.5, 54, y + 0.5, 59, y - 1);
      canvas.StrokeBand(ink, 1.6, false);
      break;
    // Also catches any mouth number above 6 or below 0.
    default:  // lips: two lobes on top, one below
      cairo_move_to(cr, 40, y);
      cairo_curve_to(cr, 43, y - 3.5, 47, y - 3.5, 50, y - 1.8);
      cairo_curve_to(cr, 53, y - 3.5, 57, y - 3.5, 60, y);
      cairo_curve_to(cr, 56, y + 3.8, 44, y + 3.8, 40, y);
      cairo_close_path(cr);
      canvas.FillAndOutline(Palette::Get("red"));
      cairo_move_to(cr, 41.5, y);
      cairo_curve_to(cr, 46, y + 1, 54, y + 1, 58.5, y);
      canvas.StrokeBand(Palette::Get("red_dark"), 0.8, false);
      break;
  }
  DrawMoustache(canvas);
}

void MouthPainter::DrawMoustache(Canvas& canvas) const {
  cairo_t* cr = canvas.Context();
  // White hair gets a grey moustache; every other hair colour is used as it is. The name is
  // swapped before Tone turns it into a colour.
  const Colour hair = m_face.Tone(m_face.hair == "hair_white" ? "hair_grey" : m_face.hair);
  cairo_new_path(cr);
  switch (m_face.moustache) {
    case 1:
      canvas.Ellipse(50, 64.5, 9, 2.8);
      canvas.FillAndOutline(hair);
      break;
    case 2:
      cairo_move_to(cr, 50, 62.5);
      cairo_curve_to(cr, 56, 61.5, 62, 64, 64, 62.5);
      cairo_curve_to(cr, 64, 66, 56, 67.5, 50, 65.5);
      cairo_curve_to(cr, 44, 67.5, 36, 66, 36, 62.5);
      cairo_curve_to(cr, 38, 64, 44, 61.5, 50, 62.5);
      cairo_close_path(cr);
      canvas.FillAndOutline(hair);
      break;
    case 3:
      cairo_move_to(cr, 42, 64);
      cairo_line_to(cr, 58, 64);
      canvas.StrokeBand(hair, 1.2, true);
      break;
    // Any number other than 1 to 3 means no moustache.
    default:
      break;
  }
}

}  // namespace artgen
