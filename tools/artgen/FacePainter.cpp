/*
 * Builds the parts of a face that depend on the head outline. The right side of the head is
 * computed as a chain of Bezier curves through the fixed points of FaceLayout, and the left side
 * is its mirror image. That same path is filled as the head, used as a clip for the beard and
 * stroked again as the jaw line. Colours go through the recipe's Tone where a silhouette can reach
 * them, and details are skipped for silhouettes. The neck and ears must be painted before the
 * head, which covers their inner edges, and the chin after it.
 */
#include "tools/artgen/FacePainter.h"

#include <cmath>
#include <vector>

#include "tools/artgen/FaceLayout.h"

namespace artgen {
namespace {

struct Point {
  double x, y;
};
// One cubic segment: p0 and p3 are its ends, p1 and p2 its handles. In a chain, p3 of one segment
// must equal p0 of the next.
struct Bezier {
  Point p0, p1, p2, p3;
};

// Unit vector down the right side at an inner boundary, 0 to 3. Normalising makes handle lengths
// true distances: slope -0.55 has length 1.141 and gives (-0.482, 0.876).
Point Tangent(int boundary) {
  const double dx = FaceLayout::kSlope[boundary];
  const double length = std::hypot(dx, 1.0);
  return {dx / length, 1.0 / length};
}

// Boundary 0 is the bottom of strip 0, so it gives (81, 20); boundary 3 gives (76, 80).
Point BoundaryPoint(int boundary) {
  return {FaceLayout::kCentre + FaceLayout::kHalfWidth[boundary], FaceLayout::StripBottom(boundary)};
}

// A negative length steps backwards, which is how the incoming handle of a boundary point is
// placed above it.
Point Along(Point p, Point direction, double length) {
  return {p.x + direction.x * length, p.y + direction.y * length};
}

// Handles at one third and two thirds of the way make the cubic exactly straight, so a flat edge
// can sit in the same chain as the curves.
Bezier Line(Point a, Point b) {
  return {a, {a.x + (b.x - a.x) / 3, a.y + (b.y - a.y) / 3}, {a.x + 2 * (b.x - a.x) / 3, a.y + 2 * (b.y - a.y) / 3}, b};
}

// The right half of the outline, top of the crown down to the middle of the chin.
std::vector<Bezier> RightSide(const FaceRecipe& f) {
  const double cx = FaceLayout::kCentre;
  std::vector<Bezier> side;
  const Point top{cx, f.crownTop};
  Point b[4];
  for (int i = 0; i < 4; ++i) b[i] = BoundaryPoint(i);
  // The first handle is level with the top, so the crown meets its mirror image without a peak.
  // The second reaches back up by 0.45 of the height: a crown at 10 gives 4.5 units.
  side.push_back({top, {cx + f.crownRound, top.y}, Along(b[0], Tangent(0), -(b[0].y - top.y) * 0.45), b[0]});
  const double handles[3] = {f.temple, f.cheek, f.cheek};
  for (int i = 0; i < 3; ++i) {
    // Both handles at a boundary lie on the same tangent, so the outline passes through smoothly.
    // The recipe may change their lengths, but never the point or direction, or strips of
    // different faces would no longer line up.
    side.push_back({b[i], Along(b[i], Tangent(i), handles[i]), Along(b[i + 1], Tangent(i + 1), -handles[i]), b[i + 1]});
  }
  const Point jawStart = Along(b[3], Tangent(3), f.jawHandle);
  // Each jaw starts at the last boundary along its tangent and must end at x = 50, where the
  // mirrored half takes over. Ending level, as at (63, 93) to (50, 93), gives a smooth chin; the
  // pointed jaw comes in at a slope from (59, 92) to (50, 95) and so keeps its tip.
  switch (f.jaw) {
    case 1: {  // square: down to a corner, then flat to the middle
      const Point corner{cx + 17, 90.5};
      side.push_back({b[3], jawStart, {corner.x + 2, corner.y - 4}, corner});
      side.push_back(Line(corner, {cx, 91.5}));
      break;
    }
    case 2:  // pointed
      side.push_back({b[3], jawStart, {cx + 9, 92}, {cx, 95}});
      break;
    case 3:  // wide
      side.push_back({b[3], Along(b[3], Tangent(3), f.jawHandle + 4), {cx + 16, 91}, {cx, 91}});
      break;
    default:  // round
      side.push_back({b[3], jawStart, {cx + 13, 93}, {cx, 93}});
      break;
  }
  return side;
}

// Reflects across the centre line: x = 81 becomes 19, and y is unchanged.
Point Mirror(Point p) { return {2 * FaceLayout::kCentre - p.x, p.y}; }

}  // namespace

// Discards the pending path first, so callers needn't clear it, but can't combine it with an
// earlier shape either.
void FacePainter::HeadPath(Canvas& canvas) const {
  cairo_t* cr = canvas.Context();
  const std::vector<Bezier> side = RightSide(m_face);
  cairo_new_path(cr);
  cairo_move_to(cr, side.front().p0.x, side.front().p0.y);
  for (const Bezier& s : side) cairo_curve_to(cr, s.p1.x, s.p1.y, s.p2.x, s.p2.y, s.p3.x, s.p3.y);
  // The pen is at the chin, so the left side is walked bottom to top: segments in reverse, each
  // with its handles swapped and ending at its mirrored p0. The last one arrives back at the
  // crown.
  for (auto it = side.rbegin(); it != side.rend(); ++it) {
    const Point a = Mirror(it->p2), b = Mirror(it->p1), c = Mirror(it->p0);
    cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y);
  }
  cairo_close_path(cr);
}

void FacePainter::DrawHead(Canvas& canvas) const {
  HeadPath(canvas);
  canvas.FillAndOutline(m_face.Tone(m_face.skin));
}

// Starts a new path too. The lower corners are at y = 101, below the picture, so the hem's edge
// stays out of sight.
void FacePainter::ShirtPath(Canvas& canvas) const {
  cairo_t* cr = canvas.Context();
  cairo_new_path(cr);
  cairo_move_to(cr, 10, 101);
  cairo_curve_to(cr, 12, 93, 24, 89.5, 38, 89);
  cairo_line_to(cr, 62, 89);
  cairo_curve_to(cr, 76, 89.5, 88, 93, 90, 101);
  cairo_close_path(cr);
}

void FacePainter::DrawNeckAndCollar(Canvas& canvas) const {
  cairo_t* cr = canvas.Context();
  // The neck starts under the jaw line, hidden by the head where the strips meet.
  cairo_new_path(cr);
  canvas.RoundedRect(38, 82, 24, 20, 2);
  canvas.FillAndOutline(m_face.Tone(m_face.skin, -0.12));
  ShirtPath(canvas);
  canvas.FillAndOutline(m_face.Tone(m_face.cloth));
  if (!m_face.silhouette) DrawCollar(canvas);
}

// Runs after the shirt is painted and draws over it. Each fill clears the path, so the next piece
// starts afresh.
void FacePainter::DrawCollar(Canvas& canvas) const {
  cairo_t* cr = canvas.Context();
  const Colour skin = m_face.Tone(m_face.skin, -0.12);
  cairo_new_path(cr);
  switch (m_face.collar) {
    case 1:  // V neck
      canvas.Polygon({40, 89, 60, 89, 50, 99});
      canvas.FillAndOutline(skin);
      break;
    case 2:  // shirt collar
      canvas.Polygon({38, 88.5, 50, 92, 44, 99});
      canvas.FillAndOutline(Palette::Get("white"));
      canvas.Polygon({62, 88.5, 50, 92, 56, 99});
      canvas.FillAndOutline(Palette::Get("white"));
      break;
    case 3:  // collar and tie
      canvas.Polygon({38, 88.5, 50, 91.5, 45, 97});
      canvas.FillAndOutline(Palette::Get("white"));
      canvas.Polygon({62, 88.5, 50, 91.5, 55, 97});
      canvas.FillAndOutline(Palette::Get("white"));
      canvas.Polygon({47.5, 91.5, 52.5, 91.5, 54, 101, 46, 101});
      // A red shirt gets a navy tie, since a red one would vanish into it.
      canvas.FillAndOutline(Palette::Get(m_face.cloth == "red" ? "navy" : "red"));
      break;
    case 4:  // striped prison shirt
      // Saving and restoring confines the clip to the stripes. The loop paints two, at y = 92 and
      // 96.5; the next would start at 101 and is left out.
      cairo_save(cr);
      ShirtPath(canvas);
      cairo_clip(cr);
      for (double y = 92; y < 101; y += 4.5) {
        cairo_new_path(cr);
        canvas.RoundedRect(8, y, 84, 2, 0);
        canvas.FillAndOutline(Palette::Get("white").WithAlpha(0.75), false);
      }
      cairo_restore(cr);
      // The stripes painted over the ink just inside the shirt's edge, so the outline is drawn
      // again. This has to follow the restore, or the clip would cut off its outer half.
      ShirtPath(canvas);
      canvas.Outline();
      cairo_new_path(cr);
      // Cairo's angles grow clockwise on screen because y points down, so this range is the lower
      // part of the circle, a neckline hanging to y = 98.5.
      cairo_arc(cr, 50, 88, 10.5, 0.15 * M_PI, 0.85 * M_PI);
      canvas.StrokeBand(skin, 1.2, false);
      break;
    default:  // round neck
      cairo_arc(cr, 50, 87.5, 11, 0.12 * M_PI, 0.88 * M_PI);
      canvas.StrokeBand(m_face.Tone(m_face.cloth, -0.25), 1.4, false);
      break;
  }
}

void FacePainter::DrawEars(Canvas& canvas) const {
  cairo_t* cr = canvas.Context();
  const double half = FaceLayout::kHalfWidth[1];
  const double rx = m_face.ears == 0 ? 4.5 : 5.5, ry = m_face.ears == 0 ? 6.5 : 7.0;
  for (int side : {-1, 1}) {
    // Centres the ear half a unit outside the head's widest point, at x = 83.5 on the right, so
    // the head painted later hides its inner half.
    const double cx = FaceLayout::kCentre + side * (half + 0.5);
    cairo_new_path(cr);
    canvas.Ellipse(cx, 50, rx, ry);
    canvas.FillAndOutline(m_face.Tone(m_face.skin));
    if (m_face.silhouette) continue;
    cairo_new_path(cr);
    // The fold follows the ear's outer half: -81 to 81 degrees on the right, 99 to 261 on the
    // left. The start stays below the end because cairo_arc always sweeps towards larger angles.
    cairo_arc(cr, cx, 50, rx * 0.5, side > 0 ? -0.45 * M_PI : 0.55 * M_PI, side > 0 ? 0.45 * M_PI : 1.45 * M_PI);
    canvas.StrokeBand(m_face.Tone(m_face.skin, -0.3), 1.0, false);
    if (m_face.earring) {
      cairo_new_path(cr);
      cairo_arc(cr, cx + side * 0.5, 55.5, 1.8, 0, 2 * M_PI);
      canvas.StrokeBand(Palette::Get("gold"), 0.9, false);
    }
  }
}

void FacePainter::DrawChin(Canvas& canvas) const {
  if (m_face.silhouette) return;
  cairo_t* cr = canvas.Context();
  // A full beard would cover the dimple, so it is skipped then. On the pointed jaw, which reaches
  // lower, it sits at 92 instead of 89.
  if (m_face.dimple && m_face.beard != 1) {
    cairo_new_path(cr);
    cairo_arc(cr, 50, m_face.jaw == 2 ? 92 : 89, 1.6, 0.2 * M_PI, 0.8 * M_PI);
    canvas.StrokeBand(m_face.Tone(m_face.skin, -0.35), 0.9, false);
  }
  if (m_face.beard == 0) return;
  // The beard stays below the mouth strip; it is cut to the head so that it follows the jaw.
  cairo_save(cr);
  HeadPath(canvas);
  cairo_clip(cr);
  cairo_new_path(cr);
  const double top = FaceLayout::StripTop(4) + FaceLayout::kMargin;
  // The full beard spans x = 20 to 80, wider than the head's 24 to 76 at y = 80, and leaves it to
  // the clip to shape its sides.
  if (m_face.beard == 1) {
    cairo_move_to(cr, 20, top);
    cairo_curve_to(cr, 35, top + 3.5, 65, top + 3.5, 80, top);
    cairo_line_to(cr, 80, 100);
    cairo_line_to(cr, 20, 100);
    cairo_close_path(cr);
  } else {  // goatee under the lip
    cairo_move_to(cr, 43, top);
    cairo_curve_to(cr, 46, top + 1.2, 54, top + 1.2, 57, top);
    cairo_curve_to(cr, 57, top + 6, 53, top + 10, 50, top + 11);
    cairo_curve_to(cr, 47, top + 10, 43, top + 6, 43, top);
    cairo_close_path(cr);
  }
  canvas.FillAndOutline(m_face.Tone(m_face.hair), false);
  cairo_restore(cr);
  // Redraw the jaw line over the beard's cut edge.
  cairo_save(cr);
  // The whole head path is stroked, but only below y = 81.4. Without this clip the chin part would
  // repaint the outline in every strip and its measured rows would spread over the whole head.
  cairo_rectangle(cr, 0, top, 100, 100 - top);
  cairo_clip(cr);
  HeadPath(canvas);
  canvas.Outline();
  cairo_restore(cr);
}

}  // namespace artgen
