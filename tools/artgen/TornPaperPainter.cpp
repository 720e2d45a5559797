#include "tools/artgen/TornPaperPainter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/artgen/Rng.h"

namespace artgen {
namespace {

constexpr int kWidth = TornPaperPainter::kColumns * TornPaperPainter::kCell;
constexpr int kHeight = TornPaperPainter::kRows * TornPaperPainter::kCell;
constexpr int kTeeth = 9;        // points along each tear
constexpr double kRagDepth = 7;  // how far a tear wanders off its line, in pixels
constexpr uint64_t kTearSeed = 424242;

// The points of one tear from (x0, y0) to (x1, y1), both ends on the line so that tears
// meet at the corners. The edge of the document is a clean cut.
std::vector<double> Tear(double x0, double y0, double x1, double y1, uint64_t id, bool outer) {
  Rng rng(kTearSeed + id);
  std::vector<double> xy;
  const double nx = -(y1 - y0), ny = x1 - x0;
  const double length = std::max(1.0, std::hypot(nx, ny));
  for (int i = 0; i <= kTeeth; ++i) {
    const double t = static_cast<double>(i) / kTeeth;
    const double off = (outer || i == 0 || i == kTeeth) ? 0.0 : rng.Range(-kRagDepth, kRagDepth);
    xy.push_back(x0 + (x1 - x0) * t + nx / length * off);
    xy.push_back(y0 + (y1 - y0) * t + ny / length * off);
  }
  return xy;
}

// The tear along row line `line` (0 at the top) under column `column`, left to right.
std::vector<double> Across(int line, int column) {
  const double y = line * TornPaperPainter::kCell;
  return Tear(column * TornPaperPainter::kCell, y, (column + 1) * TornPaperPainter::kCell, y,
              100 + static_cast<uint64_t>(line * 10 + column), line == 0 || line == TornPaperPainter::kRows);
}

// The tear along column line `line` (0 at the left) beside row `row`, top to bottom.
std::vector<double> Down(int line, int row) {
  const double x = line * TornPaperPainter::kCell;
  return Tear(x, row * TornPaperPainter::kCell, x, (row + 1) * TornPaperPainter::kCell,
              200 + static_cast<uint64_t>(line * 10 + row), line == 0 || line == TornPaperPainter::kColumns);
}

void Append(std::vector<double>& to, const std::vector<double>& xy, bool reversed) {
  const size_t n = xy.size() / 2;
  for (size_t i = 0; i < n; ++i) {
    const size_t k = reversed ? n - 1 - i : i;
    to.push_back(xy[2 * k]);
    to.push_back(xy[2 * k + 1]);
  }
}

// Paths in pixels whatever the canvas's design units.
void PixelSpace(cairo_t* cr) { cairo_identity_matrix(cr); }

void PathOf(cairo_t* cr, const std::vector<double>& xy, double dx, double dy) {
  cairo_new_path(cr);
  for (size_t i = 0; i + 1 < xy.size(); i += 2) cairo_line_to(cr, xy[i] + dx, xy[i + 1] + dy);
  cairo_close_path(cr);
}

void SetColour(cairo_t* cr, const Colour& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// A wavy line of handwriting from x0 to x1 at height y, in design units.
void Handwriting(Canvas& canvas, Rng& rng, double x0, double x1, double y, const Colour& ink) {
  cairo_t* cr = canvas.Context();
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y);
  for (double x = x0; x < x1; x += 3.2) {
    cairo_curve_to(cr, x + 0.8, y - rng.Range(1.5, 3.0), x + 2.0, y + rng.Range(1.0, 2.5), x + 3.2, y);
  }
  canvas.StrokeBand(ink, 0.9, false);
}

}  // namespace

void TornPaperPainter::Draw(Canvas& canvas, const std::string& document, int number) {
  Canvas whole(kWidth, kHeight);
  DrawDocument(whole, document);
  if (number >= kColumns * kRows) {
    DrawGuide(canvas, whole);
  } else {
    DrawPiece(canvas, whole, number);
  }
}

void TornPaperPainter::DrawDocument(Canvas& canvas, const std::string& document) {
  if (document == "letter") {
    DrawLetter(canvas);
  } else if (document == "photo") {
    DrawPhoto(canvas);
  } else {
    throw std::runtime_error("no torn document '" + document + "'");
  }
}

// A note in a hurried hand with a sketched map: the meeting place circled in red, a coffee
// ring, a signature. No words, so it reads in every language.
void TornPaperPainter::DrawLetter(Canvas& canvas) {
  Rng rng(77);
  cairo_t* cr = canvas.Context();
  const double w = canvas.DesignWidth(), h = canvas.DesignHeight();
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  canvas.FillAndOutline(Palette::Get("paper"), false);
  // Ruled lines, then the writing on them.
  for (double y = 16; y < 70; y += 7) {
    cairo_new_path(cr);
    cairo_move_to(cr, 6, y);
    cairo_line_to(cr, w - 6, y);
    canvas.StrokeBand(Palette::Get("sky").Shade(-0.1), 0.5, false);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 14, 6);
  cairo_line_to(cr, 14, h - 6);
  canvas.StrokeBand(Palette::Get("pink"), 0.6, false);
  const Colour blue = Palette::Get("blue_dark");
  Handwriting(canvas, rng, 18, 60, 9, blue);
  for (double y = 16; y < 70; y += 7) Handwriting(canvas, rng, 18, rng.Range(70, w - 10), y - 1.5, blue);
  // The map: streets, the river, the meeting place.
  cairo_new_path(cr);
  canvas.RoundedRect(10, 76, w - 20, 52, 3);
  canvas.FillAndOutline(Palette::Get("cream"));
  cairo_new_path(cr);
  cairo_move_to(cr, 10, 112);
  cairo_curve_to(cr, 35, 100, 60, 125, w - 10, 104);
  canvas.StrokeBand(Palette::Get("sky"), 5, true);
  for (double x : {30.0, 58.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, 78);
    cairo_line_to(cr, x + 6, 126);
    canvas.StrokeBand(Palette::Get("grey"), 2.2, true);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 12, 92);
  cairo_line_to(cr, w - 12, 88);
  canvas.StrokeBand(Palette::Get("grey"), 2.2, true);
  cairo_new_path(cr);
  canvas.Circle(72, 92, 7);
  canvas.StrokeBand(Palette::Get("red"), 1.4, false);
  for (double s : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 69, 89 + s * 0);
    cairo_line_to(cr, 75, 95);
    cairo_move_to(cr, 75, 89);
    cairo_line_to(cr, 69, 95);
    canvas.StrokeBand(Palette::Get("red_dark"), 1.2, false);
  }
  // The coffee ring and the signature.
  cairo_new_path(cr);
  canvas.Circle(26, 138, 8);
  canvas.StrokeBand(Palette::Get("wood").WithAlpha(0.55), 1.6, false);
  cairo_new_path(cr);
  cairo_move_to(cr, 52, 141);
  cairo_curve_to(cr, 58, 130, 62, 146, 68, 136);
  cairo_curve_to(cr, 72, 130, 76, 144, 90, 138);
  canvas.StrokeBand(blue, 1.0, false);
}

// A snapshot in a white border: a figure in hat and coat at a door under a street lamp, a
// red car at the kerb.
void TornPaperPainter::DrawPhoto(Canvas& canvas) {
  cairo_t* cr = canvas.Context();
  const double w = canvas.DesignWidth(), h = canvas.DesignHeight();
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  canvas.FillAndOutline(Palette::Get("white"), false);
  const double x0 = 7, y0 = 7, x1 = w - 7, y1 = h - 24;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  canvas.FillAndOutline(Palette::Get("navy").Shade(0.15), false);
  // The building and its lit windows.
  cairo_new_path(cr);
  cairo_rectangle(cr, x0, 30, 64, 80);
  canvas.FillAndOutline(Palette::Get("brown"));
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      cairo_new_path(cr);
      cairo_rectangle(cr, x0 + 6 + c * 19, 36 + r * 16, 11, 10);
      canvas.FillAndOutline(Palette::Get(((r + c) % 3 == 0) ? "yellow" : "navy"));
    }
  }
  cairo_new_path(cr);
  cairo_rectangle(cr, x0 + 38, 86, 18, 24);
  canvas.FillAndOutline(Palette::Get("wood_dark"));
  // The pavement and the road.
  cairo_new_path(cr);
  cairo_rectangle(cr, x0, 110, x1 - x0, 8);
  canvas.FillAndOutline(Palette::Get("grey"));
  cairo_new_path(cr);
  cairo_rectangle(cr, x0, 118, x1 - x0, y1 - 118);
  canvas.FillAndOutline(Palette::Get("black"), false);
  // The lamp.
  cairo_new_path(cr);
  cairo_rectangle(cr, 80, 40, 3, 72);
  canvas.FillAndOutline(Palette::Get("grey_dark"));
  cairo_new_path(cr);
  canvas.Circle(81.5, 38, 5);
  canvas.FillAndOutline(Palette::Get("yellow"));
  cairo_new_path(cr);
  cairo_move_to(cr, 81.5, 40);
  cairo_line_to(cr, 66, 112);
  cairo_line_to(cr, 97, 112);
  cairo_close_path(cr);
  canvas.FillAndOutline(Palette::Get("yellow").WithAlpha(0.25), false);
  // The figure at the door: coat, hat, a briefcase.
  cairo_new_path(cr);
  cairo_move_to(cr, 60, 110);
  cairo_line_to(cr, 62, 84);
  cairo_curve_to(cr, 64, 78, 74, 78, 76, 84);
  cairo_line_to(cr, 78, 110);
  cairo_close_path(cr);
  canvas.FillAndOutline(Palette::Get("hair_black"));
  cairo_new_path(cr);
  canvas.Circle(69, 75, 5);
  canvas.FillAndOutline(Palette::Get("skin_3"));
  cairo_new_path(cr);
  canvas.RoundedRect(61, 68, 16, 4, 1);
  canvas.FillAndOutline(Palette::Get("hair_black"));
  cairo_new_path(cr);
  canvas.RoundedRect(64, 61, 10, 8, 2);
  canvas.FillAndOutline(Palette::Get("hair_black"));
  cairo_new_path(cr);
  canvas.RoundedRect(76, 98, 9, 7, 1);
  canvas.FillAndOutline(Palette::Get("wood_dark"));
  // The car.
  cairo_new_path(cr);
  canvas.RoundedRect(x0 + 4, 113, 50, 13, 4);
  canvas.FillAndOutline(Palette::Get("red"));
  cairo_new_path(cr);
  canvas.RoundedRect(x0 + 14, 105, 28, 10, 4);
  canvas.FillAndOutline(Palette::Get("red_dark"));
  cairo_new_path(cr);
  canvas.RoundedRect(x0 + 18, 107, 9, 6, 1.5);
  canvas.FillAndOutline(Palette::Get("sky"));
  cairo_new_path(cr);
  canvas.RoundedRect(x0 + 29, 107, 9, 6, 1.5);
  canvas.FillAndOutline(Palette::Get("sky"));
  for (double x : {x0 + 14, x0 + 44}) {
    cairo_new_path(cr);
    canvas.Circle(x, 126, 4.5);
    canvas.FillAndOutline(Palette::Get("black"));
    cairo_new_path(cr);
    canvas.Circle(x, 126, 1.8);
    canvas.FillAndOutline(Palette::Get("steel"), false);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  canvas.Outline();
  // A date scribbled on the border.
  Rng rng(91);
  Handwriting(canvas, rng, 50, 88, h - 11, Palette::Get("blue_dark"));
}

std::vector<double> TornPaperPainter::PieceOutline(int column, int row) {
  std::vector<double> xy;
  Append(xy, Across(row, column), false);
  Append(xy, Down(column + 1, row), false);
  Append(xy, Across(row + 1, column), true);
  Append(xy, Down(column, row), true);
  return xy;
}

// The piece's part of the document inside its tears, a pale rim of paper fibres along
// them, the ink outline round it all.
void TornPaperPainter::DrawPiece(Canvas& canvas, const Canvas& whole, int piece) {
  const int column = piece % kColumns, row = piece / kColumns;
  const double dx = kMargin - column * kCell, dy = kMargin - row * kCell;
  const std::vector<double> outline = PieceOutline(column, row);
  cairo_t* cr = canvas.Context();
  cairo_save(cr);
  PixelSpace(cr);
  PathOf(cr, outline, dx, dy);
  cairo_clip_preserve(cr);
  cairo_set_source_surface(cr, cairo_get_target(whole.Context()), dx, dy);
  cairo_paint(cr);
  SetColour(cr, Palette::Get("cream"));
  cairo_set_line_width(cr, 5);
  cairo_stroke_preserve(cr);
  cairo_reset_clip(cr);
  SetColour(cr, Palette::Ink());
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The document faint on the desk, the tears dashed over it.
void TornPaperPainter::DrawGuide(Canvas& canvas, const Canvas& whole) {
  cairo_t* cr = canvas.Context();
  cairo_save(cr);
  PixelSpace(cr);
  cairo_set_source_surface(cr, cairo_get_target(whole.Context()), 0, 0);
  cairo_paint_with_alpha(cr, 0.3);
  SetColour(cr, Palette::Ink().WithAlpha(0.7));
  const double dash[] = {8.0, 6.0};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 2.5);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      PathOf(cr, PieceOutline(column, row), 0, 0);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

}  // namespace artgen
