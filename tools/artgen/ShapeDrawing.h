#pragma once
// Draws a picture described as data: a list of shapes in design units (see README.md),
// each filled from the palette and outlined in ink.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {

class ShapeDrawing {
 public:
  explicit ShapeDrawing(Canvas& canvas) : m_canvas(canvas) {}

  // A drawing is an array of shapes, or an object whose "shapes" member is one.
  // A bad shape throws std::runtime_error.
  void Draw(const nlohmann::ordered_json& drawing);

 private:
  void DrawShape(const nlohmann::ordered_json& shape);
  void DrawChildren(const nlohmann::ordered_json& shapes);
  void ForEachCopy(const nlohmann::ordered_json& shape, const std::function<void(const nlohmann::ordered_json&)>& each);
  void ApplyTransform(const nlohmann::ordered_json& shape);
  void DrawUnion(const nlohmann::ordered_json& shape);
  // Builds the path of each closed piece (repeats expanded) and paints it.
  void ForEachPiece(const nlohmann::ordered_json& piece, const std::function<void()>& paint);
  // Starts a new path with the shape's geometry (BuildPath) or adds it (AddPath);
  // false when the shape has none. open: the path is a line, not an area.
  bool BuildPath(const nlohmann::ordered_json& shape, bool& open);
  bool AddPath(const nlohmann::ordered_json& shape, bool& open);
  void BuildSvgPath(const std::string& text);
  void DrawText(const nlohmann::ordered_json& shape);
  Colour FillOf(const nlohmann::ordered_json& shape, const char* fallback) const;

  static std::vector<double> Numbers(const nlohmann::ordered_json& value, size_t count, const char* what);

  Canvas& m_canvas;
};

}  // namespace artgen
