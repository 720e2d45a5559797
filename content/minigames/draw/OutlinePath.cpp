#include "content/minigames/draw/OutlinePath.h"

#include <cctype>
#include <sstream>

#include <glm/geometric.hpp>

#include "platform/core/Log.h"

namespace content {
namespace {

using platform::BezierKnot;

class Reader {
 public:
  Reader(const std::string& text, float size) : m_in(text), m_scale(size / 100.0f) {}

  bool Command(char& command) {
    m_in >> std::ws;
    const int next = m_in.peek();
    if (next == EOF || !std::isalpha(next)) return false;
    command = static_cast<char>(m_in.get());
    return true;
  }
  bool HasNumber() {
    m_in >> std::ws;
    const int next = m_in.peek();
    return next != EOF && (std::isdigit(next) || next == '-' || next == '.' || next == '+');
  }
  // One point of the picture, as a point of the step (centred, y up).
  bool Point(glm::vec3& point) {
    float x = 0.0f, y = 0.0f;
    if (!(m_in >> x >> y)) return false;
    point = glm::vec3((x - 50.0f) * m_scale, (50.0f - y) * m_scale, 0.0f);
    return true;
  }

 private:
  std::istringstream m_in;
  float m_scale;
};

void LineTo(OutlineKnots& out, glm::vec3 to) {
  BezierKnot& from = out.knots.back();
  from.tangentOut = (to - from.position) / 3.0f;
  out.knots.push_back({to, (from.position - to) / 3.0f, glm::vec3(0.0f)});
}

void CurveTo(OutlineKnots& out, glm::vec3 handleOut, glm::vec3 handleIn, glm::vec3 to) {
  BezierKnot& from = out.knots.back();
  from.tangentOut = handleOut - from.position;
  out.knots.push_back({to, handleIn - to, glm::vec3(0.0f)});
}

// A close that comes back onto the first knot joins the two: the last curve's handle in
// becomes the first knot's.
void Close(OutlineKnots& out) {
  out.closed = true;
  if (out.knots.size() < 2) return;
  const BezierKnot last = out.knots.back();
  BezierKnot& first = out.knots.front();
  if (glm::distance(last.position, first.position) > 1e-5f) {
    LineTo(out, first.position);
    out.knots.back().tangentOut = glm::vec3(0.0f);
  }
  first.tangentIn = out.knots.back().tangentIn;
  out.knots.pop_back();
}

// Reads the numbers of one command; false when they are not there, or the command is not
// one of an outline's (a move first and only there, lines, curves).
bool ReadCommand(char command, Reader& reader, OutlineKnots& out) {
  if ((command == 'M') != out.knots.empty()) return false;
  glm::vec3 a, b, c;
  switch (command) {
    case 'M':
      if (!reader.Point(a)) return false;
      out.knots.push_back({a});
      return true;
    case 'L':
      do {
        if (!reader.Point(a)) return false;
        LineTo(out, a);
      } while (reader.HasNumber());
      return true;
    case 'C':
      do {
        if (!reader.Point(a) || !reader.Point(b) || !reader.Point(c)) return false;
        CurveTo(out, a, b, c);
      } while (reader.HasNumber());
      return true;
    default:
      return false;
  }
}

}  // namespace

OutlineKnots OutlinePath::Parse(const std::string& path, float size) {
  OutlineKnots out;
  Reader reader(path, size);
  char command = 0;
  while (reader.Command(command)) {
    if (command == 'Z' && !out.knots.empty()) {
      Close(out);
      return out;
    }
    if (!ReadCommand(command, reader, out)) {
      platform::Log::Error(std::string("OutlinePath - cannot read the outline at '") + command + "'");
      return out;
    }
  }
  return out;
}

}  // namespace content
