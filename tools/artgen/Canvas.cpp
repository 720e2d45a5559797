#include "tools/artgen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artgen {
namespace {

void SetColour(cairo_t* cr, const Colour& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

}  // namespace

Canvas::Canvas(int width, int height)
    : m_width(width),
      m_height(height),
      m_unit(std::min(width, height) / 100.0),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface)) {
  cairo_scale(m_cr, m_unit, m_unit);
  cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(m_cr);
  cairo_surface_destroy(m_surface);
}

void Canvas::RoundedRect(double x, double y, double w, double h, double radius) {
  const double r = std::max(0.0, std::min({radius, w / 2, h / 2}));
  cairo_new_sub_path(m_cr);
  cairo_arc(m_cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(m_cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(m_cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(m_cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(m_cr);
}

void Canvas::Circle(double cx, double cy, double r) {
  cairo_new_sub_path(m_cr);
  cairo_arc(m_cr, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(m_cr);
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry) {
  cairo_save(m_cr);
  cairo_translate(m_cr, cx, cy);
  cairo_scale(m_cr, rx, ry);
  cairo_new_sub_path(m_cr);
  cairo_arc(m_cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(m_cr);
  cairo_restore(m_cr);
}

void Canvas::Polygon(const std::vector<double>& xy) {
  if (xy.size() < 4) return;
  cairo_move_to(m_cr, xy[0], xy[1]);
  for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(m_cr, xy[i], xy[i + 1]);
  cairo_close_path(m_cr);
}

void Canvas::FillAndOutline(const Colour& fill, bool outline) {
  SetColour(m_cr, fill);
  if (!outline) {
    cairo_fill(m_cr);
    return;
  }
  cairo_fill_preserve(m_cr);
  StrokeInDeviceSpace(Palette::Ink().WithAlpha(fill.a), kOutline * m_unit, false);
}

void Canvas::Rim(double alpha) { StrokeInDeviceSpace(Palette::Ink().WithAlpha(alpha), 2 * kOutline * m_unit, false); }

void Canvas::FillUnion(const Colour& fill) {
  StrokeInDeviceSpace(Palette::Ink().WithAlpha(fill.a), 2 * kOutline * m_unit, true);
  SetColour(m_cr, fill);
  cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(m_cr);
}

void Canvas::Outline() { StrokeInDeviceSpace(Palette::Ink(), kOutline * m_unit, false); }

void Canvas::StrokeBand(const Colour& colour, double width, bool outline) {
  // A band scales with its shape; its rim stays as thick as every other outline.
  double dx = 1, dy = 0;
  cairo_user_to_device_distance(m_cr, &dx, &dy);
  const double deviceWidth = width * std::hypot(dx, dy);
  if (outline) StrokeInDeviceSpace(Palette::Ink().WithAlpha(colour.a), deviceWidth + 2 * kOutline * m_unit, true);
  StrokeInDeviceSpace(colour, deviceWidth, false);
}

void Canvas::StrokeInDeviceSpace(const Colour& colour, double deviceWidth, bool keepPath) {
  cairo_save(m_cr);
  cairo_identity_matrix(m_cr);
  SetColour(m_cr, colour);
  cairo_set_line_width(m_cr, deviceWidth);
  if (keepPath) {
    cairo_stroke_preserve(m_cr);
  } else {
    cairo_stroke(m_cr);
  }
  cairo_restore(m_cr);
}

void Canvas::Composite(const Canvas& layer) {
  cairo_save(m_cr);
  cairo_identity_matrix(m_cr);
  cairo_set_source_surface(m_cr, layer.m_surface, 0, 0);
  cairo_paint(m_cr);
  cairo_restore(m_cr);
}

int Canvas::AlphaAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
  cairo_surface_flush(m_surface);
  return RawAlpha(x, y);
}

int Canvas::RawAlpha(int x, int y) const {
  const unsigned char* data = cairo_image_surface_get_data(m_surface);
  const int stride = cairo_image_surface_get_stride(m_surface);
  uint32_t pixel;
  std::copy_n(data + y * stride + x * 4, 4, reinterpret_cast<unsigned char*>(&pixel));
  return static_cast<int>(pixel >> 24);
}

bool Canvas::OpaqueRows(int threshold, int& first, int& last) const {
  cairo_surface_flush(m_surface);
  first = -1;
  last = -1;
  for (int y = 0; y < m_height; ++y) {
    int a = 0, b = 0;
    if (!RowExtent(y, threshold, a, b)) continue;
    if (first < 0) first = y;
    last = y;
  }
  return first >= 0;
}

bool Canvas::OpaqueColumns(int row, int threshold, int& first, int& last) const {
  cairo_surface_flush(m_surface);
  first = -1;
  last = -1;
  return row >= 0 && row < m_height && RowExtent(row, threshold, first, last);
}

bool Canvas::RowExtent(int row, int threshold, int& first, int& last) const {
  first = -1;
  last = -1;
  for (int x = 0; x < m_width; ++x) {
    if (RawAlpha(x, row) <= threshold) continue;
    if (first < 0) first = x;
    last = x;
  }
  return first >= 0;
}

bool Canvas::WritePng(const std::string& path) const {
  cairo_surface_flush(m_surface);
  return cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace artgen
