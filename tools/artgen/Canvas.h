#pragma once
// One picture being drawn: a Cairo image surface whose user space is in design units,
// 100 units across the shorter side, so every drawing is written once for any size.
#include <cairo.h>

#include <string>
#include <vector>

#include "tools/artgen/Palette.h"

namespace artgen {

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Context() const { return m_cr; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  double Unit() const { return m_unit; }
  double DesignWidth() const { return m_width / m_unit; }
  double DesignHeight() const { return m_height / m_unit; }

  // Paths, in design units, added to the current path.
  void RoundedRect(double x, double y, double w, double h, double radius);
  void Circle(double cx, double cy, double r);
  void Ellipse(double cx, double cy, double rx, double ry);
  void Polygon(const std::vector<double>& xy);

  // The house style: a flat fill, then the ink outline over its edge. Both clear the path.
  void FillAndOutline(const Colour& fill, bool outline = true);
  // Overlapping pieces filled as one shape, outlined only round the outside.
  void FillUnion(const Colour& fill);
  // An ink band twice the outline's width along the path; what is filled over it
  // afterwards leaves one outline's width showing outside.
  void Rim(double alpha = 1);
  // Only the ink outline of the current path.
  void Outline();
  // An open path drawn as a band of colour, with an ink rim when outlined.
  void StrokeBand(const Colour& colour, double width, bool outline = true);

  // Paints another canvas of the same size over this one.
  void Composite(const Canvas& layer);
  // Alpha of one pixel, 0..255 (0 outside the picture).
  int AlphaAt(int x, int y) const;
  // First and last rows holding a pixel with alpha above the threshold; false when none.
  bool OpaqueRows(int threshold, int& first, int& last) const;
  // First and last columns of one row above the threshold; false when none.
  bool OpaqueColumns(int row, int threshold, int& first, int& last) const;

  bool WritePng(const std::string& path) const;

  static constexpr double kOutline = 1.8;

 private:
  // Strokes the current path with a width in pixels, whatever the shape's scale.
  void StrokeInDeviceSpace(const Colour& colour, double deviceWidth, bool keepPath);
  int RawAlpha(int x, int y) const;  // the surface must be flushed
  bool RowExtent(int row, int threshold, int& first, int& last) const;

  int m_width;
  int m_height;
  double m_unit;
  cairo_surface_t* m_surface;
  cairo_t* m_cr;
};

}  // namespace artgen
