/*
 * Draws pictures described in JSON onto the canvas. Draw walks the list of shapes and DrawShape
 * handles each one: it saves the cairo state, applies the shape's transform, then either recurses
 * into a group or repeat, draws text or a union, or builds one path and paints it. Because
 * transforms nest through cairo's saved states, children inherit those of their parents, and later
 * shapes cover earlier ones. Bad input is reported by throwing, either here or from the JSON and
 * palette calls.
 */
#include "tools/artgen/ShapeDrawing.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace artgen {
namespace {

constexpr double kDegrees = M_PI / 180.0;

}  // namespace

// Accepts a bare array of shapes or an object holding them under "shapes"; at() throws when that
// key is missing.
void ShapeDrawing::Draw(const nlohmann::ordered_json& drawing) {
  if (drawing.is_array()) {
    DrawChildren(drawing);
  } else {
    DrawChildren(drawing.at("shapes"));
  }
}

void ShapeDrawing::DrawChildren(const nlohmann::ordered_json& shapes) {
  for (const auto& shape : shapes) DrawShape(shape);
}

// The count is a minimum, not an exact length: extra numbers are kept, which is how "poly" and
// "line" take as many points as they like. A value that is not an array of numbers makes get
// throw.
std::vector<double> ShapeDrawing::Numbers(const nlohmann::ordered_json& value, size_t count, const char* what) {
  std::vector<double> numbers = value.get<std::vector<double>>();
  if (numbers.size() < count)
    throw std::runtime_error(std::string(what) + " needs " + std::to_string(count) + " numbers");
  return numbers;
}

Colour ShapeDrawing::FillOf(const nlohmann::ordered_json& shape, const char* fallback) const {
  Colour colour = Palette::Get(shape.value("fill", std::string(fallback)));
  // Multiplies, so an alpha already in the fill still counts: "#ff000080" with "alpha" 0.5 ends
  // near 0.25. Shade leaves alpha alone.
  if (shape.contains("alpha")) colour.a *= shape["alpha"].get<double>();
  if (shape.contains("shade")) colour = colour.Shade(shape["shade"].get<double>());
  return colour;
}

// "translate": [x, y], then "rotate" degrees and "scale" (one number or [sx, sy]),
// both about "pivot" (the middle of the picture when not given).
void ShapeDrawing::ApplyTransform(const nlohmann::ordered_json& shape) {
  cairo_t* cr = m_canvas.Context();
  if (shape.contains("translate")) {
    const auto t = Numbers(shape["translate"], 2, "translate");
    cairo_translate(cr, t[0], t[1]);
  }
  if (!shape.contains("rotate") && !shape.contains("scale")) return;
  std::vector<double> pivot = {m_canvas.DesignWidth() / 2, m_canvas.DesignHeight() / 2};
  if (shape.contains("pivot")) pivot = Numbers(shape["pivot"], 2, "pivot");
  // In cairo the transform set last acts on the points first. A point is therefore moved by minus
  // the pivot, scaled, rotated, moved back and only then translated. With pivot (50, 50) and scale
  // 2, (60, 50) becomes (10, 0), then (20, 0), then (70, 50).
  cairo_translate(cr, pivot[0], pivot[1]);
  if (shape.contains("rotate")) cairo_rotate(cr, shape["rotate"].get<double>() * kDegrees);
  if (shape.contains("scale")) {
    const auto& s = shape["scale"];
    if (s.is_number()) {
      cairo_scale(cr, s.get<double>(), s.get<double>());
    } else {
      const auto xy = Numbers(s, 2, "scale");
      cairo_scale(cr, xy[0], xy[1]);
    }
  }
  cairo_translate(cr, -pivot[0], -pivot[1]);
}

void ShapeDrawing::DrawShape(const nlohmann::ordered_json& shape) {
  cairo_t* cr = m_canvas.Context();
  cairo_save(cr);
  ApplyTransform(shape);
  // The order of these tests decides when a shape has several keys: a group wins over a repeat,
  // then text, then a union, and plain geometry comes last.
  if (shape.contains("group")) {
    DrawChildren(shape["group"]);
  } else if (shape.contains("repeat")) {
    // The repeat's own transform is already in force here. "pivot" is read twice for such a shape,
    // once for its "rotate" and "scale" and once for the "turn" between copies.
    ForEachCopy(shape, [this](const nlohmann::ordered_json& copy) { DrawShape(copy); });
  } else if (shape.contains("text")) {
    DrawText(shape);
  } else if (shape.contains("union")) {
    DrawUnion(shape);
  } else {
    bool open = false;
    if (!BuildPath(shape, open)) {
      cairo_restore(cr);
      throw std::runtime_error("shape without geometry: " + shape.dump());
    }
    const bool outline = shape.value("outline", true);
    // "none" is caught before FillOf, since it is not a palette name and Get would throw. The
    // "outline" setting has no effect in this branch.
    if (shape.value("fill", std::string()) == "none") {
      m_canvas.Outline();  // an outline drawn over what came before
    } else if (open) {
      m_canvas.StrokeBand(FillOf(shape, "ink"), shape.value("width", 3.0), outline);
    } else {
      m_canvas.FillAndOutline(FillOf(shape, "white"), outline);
    }
  }
  cairo_restore(cr);
}

// "union": closed shapes (or repeats of them) filled together in the union's "fill",
// outlined only round the outside: every piece's rim first, then every piece's fill.
void ShapeDrawing::DrawUnion(const nlohmann::ordered_json& shape) {
  const Colour fill = FillOf(shape, "white");
  // Two full passes are needed: if each piece were finished in turn, the rim of a later one would
  // cut across the fill of an earlier one it overlaps. Filling last covers the rims that lie
  // inside the joined shape.
  for (bool rims : {true, false}) {
    for (const auto& piece : shape["union"]) {
      ForEachPiece(piece, [this, rims, &fill]() {
        if (rims) {
          m_canvas.Rim(fill.a);
        } else {
          m_canvas.FillAndOutline(fill, false);
        }
      });
    }
  }
}

// Calls paint once for each closed shape, with its path current and its transform still in force,
// so the callback only has to paint. Repeats are unrolled by recursion, even nested ones. Groups,
// text, inner unions and open lines are refused, and a piece's own "fill" is not read.
void ShapeDrawing::ForEachPiece(const nlohmann::ordered_json& piece, const std::function<void()>& paint) {
  cairo_t* cr = m_canvas.Context();
  if (piece.contains("repeat")) {
    ForEachCopy(piece, [this, &paint](const nlohmann::ordered_json& copy) { ForEachPiece(copy, paint); });
    return;
  }
  cairo_save(cr);
  ApplyTransform(piece);
  bool open = false;
  const bool built = BuildPath(piece, open);
  if (!built || open) {
    cairo_restore(cr);
    throw std::runtime_error("a union takes closed shapes: " + piece.dump());
  }
  paint();
  cairo_restore(cr);
}

// "repeat": n copies of "shape", each moved by "step" and turned by "turn" degrees
// about "pivot" from the one before.
void ShapeDrawing::ForEachCopy(const nlohmann::ordered_json& shape,
                               const std::function<void(const nlohmann::ordered_json&)>& each) {
  cairo_t* cr = m_canvas.Context();
  const int count = shape["repeat"].get<int>();
  const auto step = shape.contains("step") ? Numbers(shape["step"], 2, "step") : std::vector<double>{0, 0};
  const double turn = shape.value("turn", 0.0) * kDegrees;
  std::vector<double> pivot = {m_canvas.DesignWidth() / 2, m_canvas.DesignHeight() / 2};
  if (shape.contains("pivot")) pivot = Numbers(shape["pivot"], 2, "pivot");
  // Each copy is placed from the start position, not from the previous copy's state: with "turn"
  // 30 and 12 copies the angles are 0 to 330 degrees. The step is applied outside the rotation, so
  // it keeps its direction while the copies turn. A count of 0 or less draws nothing.
  for (int i = 0; i < count; ++i) {
    cairo_save(cr);
    cairo_translate(cr, step[0] * i, step[1] * i);
    cairo_translate(cr, pivot[0], pivot[1]);
    cairo_rotate(cr, turn * i);
    cairo_translate(cr, -pivot[0], -pivot[1]);
    each(shape.at("shape"));
    cairo_restore(cr);
  }
}

bool ShapeDrawing::BuildPath(const nlohmann::ordered_json& shape, bool& open) {
  cairo_new_path(m_canvas.Context());
  return AddPath(shape, open);
}

// Adds the geometry of the first key it recognises and returns false, with nothing added, when
// there is none. The open flag is reset first and tells the caller whether to stroke the path as a
// band or fill it.
bool ShapeDrawing::AddPath(const nlohmann::ordered_json& shape, bool& open) {
  cairo_t* cr = m_canvas.Context();
  open = false;
  if (shape.contains("rect")) {
    const auto v = Numbers(shape["rect"], 4, "rect");
    m_canvas.RoundedRect(v[0], v[1], v[2], v[3], shape.value("r", 0.0));
  } else if (shape.contains("circle")) {
    const auto v = Numbers(shape["circle"], 3, "circle");
    m_canvas.Circle(v[0], v[1], v[2]);
  } else if (shape.contains("ellipse")) {
    const auto v = Numbers(shape["ellipse"], 4, "ellipse");
    m_canvas.Ellipse(v[0], v[1], v[2], v[3]);
  } else if (shape.contains("poly")) {
    // Six numbers are three corners, the least that encloses an area.
    m_canvas.Polygon(Numbers(shape["poly"], 6, "poly"));
  } else if (shape.contains("star")) {
    const auto v = Numbers(shape["star"], 5, "star");
    const int points = static_cast<int>(v[4]);
    std::vector<double> xy;
    for (int i = 0; i < points * 2; ++i) {
      const double r = i % 2 == 0 ? v[2] : v[3];
      // Starts straight up and alternates outer and inner radius. Five points make ten corners, 36
      // degrees apart.
      const double a = -M_PI / 2 + i * M_PI / points;
      xy.push_back(v[0] + r * std::cos(a));
      xy.push_back(v[1] + r * std::sin(a));
    }
    m_canvas.Polygon(xy);
  } else if (shape.contains("path")) {
    BuildSvgPath(shape["path"].get<std::string>());
    open = shape.value("open", false);
  } else if (shape.contains("line")) {
    const auto v = Numbers(shape["line"], 4, "line");
    cairo_move_to(cr, v[0], v[1]);
    // Each further pair adds a segment; an odd number left at the end is ignored.
    for (size_t i = 2; i + 1 < v.size(); i += 2) cairo_line_to(cr, v[i], v[i + 1]);
    open = true;
  } else if (shape.contains("arc")) {
    const auto v = Numbers(shape["arc"], 5, "arc");
    // Without a new sub-path, cairo would join the current point to the arc's start with a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, v[0], v[1], v[2], v[3] * kDegrees, v[4] * kDegrees);
    open = true;
  } else {
    return false;
  }
  return true;
}

// The absolute commands of an SVG path: M, L, H, V, C, Q and Z. Numbers after a
// command repeat it, as in SVG (after M they are lines).
void ShapeDrawing::BuildSvgPath(const std::string& text) {
  cairo_t* cr = m_canvas.Context();
  std::vector<std::string> tokens;
  std::string current;
  auto flush = [&tokens, &current]() {
    if (!current.empty()) tokens.push_back(current);
    current.clear();
  };
  for (char c : text) {
    // Letters are commands, except 'e', which belongs to a number such as 1e-3.
    if (std::isalpha(static_cast<unsigned char>(c)) && c != 'e') {
      flush();
      tokens.emplace_back(1, c);
    } else if (c == ',' || std::isspace(static_cast<unsigned char>(c))) {
      flush();
    } else if (c == '-' && !current.empty() && current.back() != 'e') {
      flush();
      current += c;
    } else {
      current += c;
    }
  }
  flush();
  size_t i = 0;
  auto number = [&]() {
    // Running out of tokens or meeting a letter means the command has too few numbers.
    if (i >= tokens.size() || std::isalpha(static_cast<unsigned char>(tokens[i][0]))) {
      throw std::runtime_error("bad path '" + text + "'");
    }
    return std::stod(tokens[i++]);
  };
  char command = 0;
  double x = 0, y = 0;
  while (i < tokens.size()) {
    // Without a new letter the previous command stays in force, so "L 1 2 3 4" draws two lines.
    if (std::isalpha(static_cast<unsigned char>(tokens[i][0]))) command = tokens[i++][0];
    switch (command) {
      case 'M':
        x = number();
        y = number();
        cairo_move_to(cr, x, y);
        command = 'L';
        break;
      case 'L':
        x = number();
        y = number();
        cairo_line_to(cr, x, y);
        break;
      case 'H':
        x = number();
        cairo_line_to(cr, x, y);
        break;
      case 'V':
        y = number();
        cairo_line_to(cr, x, y);
        break;
      case 'C': {
        // Separate declarations are evaluated from left to right. Calling number() directly in the
        // argument list would leave the reading order to the compiler.
        const double x1 = number(), y1 = number(), x2 = number(), y2 = number();
        x = number();
        y = number();
        cairo_curve_to(cr, x1, y1, x2, y2, x, y);
        break;
      }
      case 'Q': {
        const double qx = number(), qy = number(), ex = number(), ey = number();
        // Cairo has only cubic curves, so both control points are set two thirds of the way from
        // an end to the quadratic one. From (0, 0) with control (30, 60) to (60, 0) they are (20,
        // 40) and (40, 40). x and y must still hold the start point here, so they are updated
        // afterwards.
        cairo_curve_to(cr, x + 2.0 / 3 * (qx - x), y + 2.0 / 3 * (qy - y), ex + 2.0 / 3 * (qx - ex),
                       ey + 2.0 / 3 * (qy - ey), ex, ey);
        x = ex;
        y = ey;
        break;
      }
      case 'Z':
        cairo_close_path(cr);
        // Numbers straight after Z have no command to repeat, so they reach the default case and
        // throw, as lowercase relative commands do.
        command = 0;
        break;
      default:
        throw std::runtime_error("unknown path command in '" + text + "'");
    }
  }
}

// "text" centred on "at", "size" units tall, in the system's bold sans face.
void ShapeDrawing::DrawText(const nlohmann::ordered_json& shape) {
  cairo_t* cr = m_canvas.Context();
  const std::string text = shape["text"].get<std::string>();
  const auto at = Numbers(shape.at("at"), 2, "at");
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, shape.value("size", 12.0));
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_new_path(cr);
  // Centres the ink box, not the text origin. With width 20, x_bearing 2 and "at" x = 50 the
  // origin goes to 38, so the ink spans 40 to 60.
  cairo_move_to(cr, at[0] - extents.width / 2 - extents.x_bearing, at[1] - extents.height / 2 - extents.y_bearing);
  // Drawn as a path so that text takes the same fill and outline as the other closed shapes.
  cairo_text_path(cr, text.c_str());
  m_canvas.FillAndOutline(FillOf(shape, "white"), shape.value("outline", true));
}

}  // namespace artgen
