#pragma once
// The game's window on SDL2: resizable, 540 x 960 at first, high-DPI aware. The mouse
// is finger 0 while its left button is held; touches are fingers (numbered from 0 while
// down; the mouse events SDL makes up from touches are dropped). The back button of a
// phone arrives as Escape. Losing focus lifts every finger that is down, so no press is
// left hanging. Destroy the render device before the window.
#include <map>
#include <memory>
#include <string>

#include "platform/input/PointerIds.h"
#include "platform/input/Window.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

class SdlWindow : public Window {
 public:
  struct Options {
    std::string title = "detective";
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool hidden = false;  // tests open one without showing it
  };

  // Null, with a log line, when there is no display.
  static std::unique_ptr<SdlWindow> Create(const Options& options);
  static std::unique_ptr<SdlWindow> Create() { return Create(Options{}); }
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  std::vector<PlatformEvent> PollEvents() override;
  glm::ivec2 DrawableSize() const override;
  void SetTitle(const std::string& title) override;
  std::string Title() const override;
  void SetFullscreen(bool fullscreen) override;
  bool IsFullscreen() const override;

  SDL_Window* native() const { return m_window; }
  uint32_t id() const;

 private:
  explicit SdlWindow(SDL_Window* window) : m_window(window) {}
  void Translate(const SDL_Event& event, std::vector<PlatformEvent>& out);
  void TranslateWindowEvent(const SDL_Event& event, std::vector<PlatformEvent>& out);
  void PointerDown(int64_t key, glm::vec2 position, std::vector<PlatformEvent>& out);
  void PointerMove(int64_t key, glm::vec2 position, std::vector<PlatformEvent>& out);
  void PointerUp(int64_t key, glm::vec2 position, std::vector<PlatformEvent>& out);
  void LiftAllPointers(std::vector<PlatformEvent>& out);
  glm::vec2 FromWindowPoints(int x, int y) const;
  glm::vec2 FromTouch(float x, float y) const;

  SDL_Window* m_window = nullptr;
  PointerIds m_pointers;
  std::map<int64_t, glm::vec2> m_lastPositions;
};

}  // namespace platform
