#pragma once
// The game's window (or the phone's screen): its events, the size of its drawable area,
// its title and whether it fills the screen. It may be resized to any shape, down to
// nothing; the renderers frame the portrait view inside whatever it is.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/PlatformEvent.h"

namespace platform {

class Window {
 public:
  virtual ~Window() = default;
  // Every event that arrived since the last call, oldest first.
  virtual std::vector<PlatformEvent> PollEvents() = 0;
  virtual glm::ivec2 DrawableSize() const = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual std::string Title() const = 0;
  virtual void SetFullscreen(bool fullscreen) = 0;
  virtual bool IsFullscreen() const = 0;
};

}  // namespace platform
