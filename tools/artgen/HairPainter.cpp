/*
 * Draws the hair or hat chosen by the recipe's hairStyle. Draw picks the style; most haired styles
 * go through DrawCap, which closes the outline begun by CapTop with one of three lower edges, and
 * styles 8 to 10 go to DrawHat. Low and Top give the strip's two reference heights, so the shapes
 * mostly follow the crown of the face. The painter keeps only a reference to the recipe, which
 * must outlive it.
 */
#include "tools/artgen/HairPainter.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/FaceLayout.h"

namespace artgen {

double HairPainter::Low() const { return FaceLayout::StripBottom(0) - FaceLayout::kMargin - 1.8; }

// Adds to the current path without starting or closing one. It ends at the right temple (83, low),
// so the caller must carry on from there back to the left temple at x = 17.
void HairPainter::CapTop(Canvas& canvas) const {
  cairo_t* cr = canvas.Context();
  const double low = Low(), top = Top();
  cairo_move_to(cr, 17, low);
  cairo_curve_to(cr, 15.5, top + 6, 28, top, 50, top);
  cairo_curve_to(cr, 72, top, 84.5, top + 6, 83, low);
}

// edge: 0 a gentle arc over the forehead, 1 a zigzag fringe, 2 a side parting.
void HairPainter::DrawCap(Canvas& canvas, int edge) const {
  cairo_t* cr = canvas.Context();
  const double low = Low();
  cairo_new_path(cr);
  CapTop(canvas);
  if (edge == 1) {
    // Eight steps of 8.25 units run from right to left, odd ones up and even ones down. Step 1 is
    // at x = 74.75, raised by 4.5, and step 8 lands on (17, low), where CapTop began, so the count
    // has to stay even.
    for (int i = 1; i <= 8; ++i) cairo_line_to(cr, 83 - i * 66.0 / 8, i % 2 == 1 ? low - 4.5 : low);
  } else if (edge == 2) {
    cairo_curve_to(cr, 62, low - 1, 44, low - 8, 17, low);
  } else {
    cairo_curve_to(cr, 68, low - 4.5, 32, low - 4.5, 17, low);
  }
  cairo_close_path(cr);
  canvas.FillAndOutline(m_face.Tone(m_face.hair));
  if (edge == 2 && !m_face.silhouette) {
    cairo_new_path(cr);
    cairo_move_to(cr, 36, Top() + 3);
    cairo_curve_to(cr, 44, Top() + 6, 50, Top() + 9, 56, low - 5);
    canvas.StrokeBand(m_face.Tone(m_face.hair, -0.3), 1.0, false);
  }
}

void HairPainter::DrawHat(Canvas& canvas) const {
  cairo_t* cr = canvas.Context();
  const Colour hat = m_face.Tone(m_face.hat);
  const double top = Top(), low = Low();
  cairo_new_path(cr);
  if (m_face.hairStyle == 10) {  // fedora
    canvas.RoundedRect(27, top - 1, 46, low - 2 - (top - 1), 4);
    canvas.FillAndOutline(hat);
    canvas.RoundedRect(27.5, low - 6.5, 45, 3.5, 0);
    canvas.FillAndOutline(m_face.Tone("black"));
    // The brim is painted last so that it covers the lower end of the crown, which stops at low -
    // 2.
    canvas.Ellipse(50, low - 1.5, 38, 3);
    canvas.FillAndOutline(hat);
    return;
  }
  cairo_move_to(cr, 17.5, low);
  cairo_curve_to(cr, 16.5, top - 1, 83.5, top - 1, 82.5, low);
  cairo_close_path(cr);
  canvas.FillAndOutline(hat);
  if (m_face.hairStyle == 8) {  // beanie: folded band and a pompom
    canvas.RoundedRect(15.5, low - 6, 69, 6, 3);
    canvas.FillAndOutline(m_face.Tone(m_face.hat, 0.25));
    // With radius 3.2, the lower limit of 3.8 keeps the pompom's top edge at 0.6 or below on the
    // canvas, however high the crown is.
    canvas.Circle(50, std::max(3.8, top - 1), 3.2);
    canvas.FillAndOutline(m_face.Tone("white"));
  } else {  // cap: a brim to the side and a button on top
    cairo_move_to(cr, 50, low - 2);
    cairo_curve_to(cr, 70, low - 5, 92, low - 5, 95, low - 1.5);
    cairo_curve_to(cr, 90, low, 70, low, 50, low);
    cairo_close_path(cr);
    canvas.FillAndOutline(m_face.Tone(m_face.hat, -0.2));
    canvas.Circle(50, top + 2.5, 1.5);
    canvas.FillAndOutline(m_face.Tone(m_face.hat, -0.2));
  }
}

void HairPainter::Draw(Canvas& canvas) const {
  cairo_t* cr = canvas.Context();
  const Colour hair = m_face.Tone(m_face.hair);
  const double top = Top(), low = Low();
  cairo_new_path(cr);
  switch (m_face.hairStyle) {
    case 0:  // bald: a shine and two tufts over the ears
      // The shine takes its white straight from the palette, not through Tone, and is left out of
      // a silhouette.
      if (!m_face.silhouette) {
        canvas.Ellipse(40, m_face.crownTop + 4.5, 5, 2.2);
        canvas.FillAndOutline(Palette::Get("white").WithAlpha(0.4), false);
      }
      canvas.Ellipse(19.5, low - 1.5, 2.6, 2.2);
      canvas.FillAndOutline(hair);
      canvas.Ellipse(80.5, low - 1.5, 2.6, 2.2);
      canvas.FillAndOutline(hair);
      break;
    case 2:
      DrawCap(canvas, 1);
      break;
    case 3:  // spiky: points above a short cap
      for (int i = 0; i < 6; ++i) {
        const double x = 22 + i * 11.2;
        // The two middle spikes are the tallest: i = 2 and 3 are 0.5 from the centre and reach top
        // - 2.9, while i = 0 and 5 reach only top + 1.5. No tip goes above 2.4.
        const double tip = std::max(2.4, top - 4.0 + std::abs(i - 2.5) * 2.2);
        canvas.Polygon({x - 6, top + 6, x + 1, tip, x + 6, top + 6});
        canvas.FillAndOutline(hair);
      }
      // Drawn after the spikes so that the cap hides their flat bases.
      DrawCap(canvas, 0);
      break;
    case 4:  // curly: a cap edged with curls
      DrawCap(canvas, 0);
      for (int i = 0; i <= 8; ++i) {
        const double a = M_PI + i * M_PI / 8;
        // The angle runs from pi to 2 pi, where the sine is 0 or negative, so the curls climb from
        // low - 4.5 at the sides to top + 1 in the middle. The limit of 6.6 less the radius of 4.5
        // keeps their edges at 2.1 or lower.
        canvas.Circle(50 + 30 * std::cos(a), std::max(6.6, (low - 4.5) + (low - 4.5 - top - 1) * std::sin(a)), 4.5);
        canvas.FillAndOutline(hair);
      }
      break;
    case 5:
      DrawCap(canvas, 2);
      break;
    case 6:  // mohawk on a shaved head
      cairo_move_to(cr, 44.5, low);
      cairo_curve_to(cr, 42, 10, 42, 4, 47, 2.8);
      cairo_curve_to(cr, 54, 2, 58, 7, 55.5, low);
      cairo_close_path(cr);
      canvas.FillAndOutline(hair);
      break;
    case 7:  // bun
      canvas.Circle(50, std::max(4.8, top - 1), 4.2);
      canvas.FillAndOutline(hair);
      DrawCap(canvas, 0);
      break;
    case 8:
    case 9:
    case 10:
      DrawHat(canvas);
      break;
    // Style 1 comes here, as does any number without a case of its own.
    default:
      DrawCap(canvas, 0);
      break;
  }
}

}  // namespace artgen
