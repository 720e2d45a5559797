#include "platform/core/Screen.h"

#include "platform/core/StaticState.h"

namespace platform {
namespace {

PixelRect& Frame() {
  // The window's size at start.
  static Static<PixelRect> frame{PixelRect{0, 0, 540, 960}};
  return frame.get();
}

}  // namespace

int Screen::width() { return Frame().w; }
int Screen::height() { return Frame().h; }
void Screen::SetSize(int width, int height) { Frame() = {0, 0, width, height}; }
PixelRect Screen::frame() { return Frame(); }
void Screen::SetFrame(const PixelRect& frame) { Frame() = frame; }

glm::vec2 Screen::FromWindow(glm::vec2 p) {
  const PixelRect& f = Frame();
  return {p.x - static_cast<float>(f.x), static_cast<float>(f.h) - (p.y - static_cast<float>(f.y))};
}

}  // namespace platform
