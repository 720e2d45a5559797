#pragma once
// The window with no screen: no events arrive unless a test or the built-in player
// injects them; its drawable size is whatever it was given.
#include <deque>

#include "platform/input/Window.h"

namespace platform {

class NullWindow : public Window {
 public:
  explicit NullWindow(glm::ivec2 drawableSize = {540, 960}) : m_size(drawableSize) {}

  std::vector<PlatformEvent> PollEvents() override;
  glm::ivec2 DrawableSize() const override { return m_size; }
  void SetTitle(const std::string& title) override { m_title = title; }
  std::string Title() const override { return m_title; }
  void SetFullscreen(bool fullscreen) override { m_fullscreen = fullscreen; }
  bool IsFullscreen() const override { return m_fullscreen; }

  // Delivered by the next PollEvents, after those injected before it.
  void Inject(const PlatformEvent& event) { m_pending.push_back(event); }
  // Takes the new size at once and reports it as a resize.
  void Resize(glm::ivec2 drawableSize);

 private:
  std::deque<PlatformEvent> m_pending;
  glm::ivec2 m_size;
  std::string m_title;
  bool m_fullscreen = false;
};

}  // namespace platform
