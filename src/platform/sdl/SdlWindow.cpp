#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <limits>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
// The mouse shares the numbering with SDL's finger ids, under a key no finger has.
constexpr int64_t kMouseKey = std::numeric_limits<int64_t>::min();

KeyCode ToKeyCode(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_LEFT:
      return KeyCode::Left;
    case SDLK_RIGHT:
      return KeyCode::Right;
    case SDLK_UP:
      return KeyCode::Up;
    case SDLK_DOWN:
      return KeyCode::Down;
    default:
      return KeyCode::Unknown;
  }
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const Options& options) {
  // Touches stay touches (no made-up mouse from them is used) and the mouse stays a mouse.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    Log::Error(std::string("SdlWindow: no display: ") + SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    Log::Error(std::string("SdlWindow: no window: ") + SDL_GetError());
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
  }
  return std::unique_ptr<SdlWindow>(new SdlWindow(window));
}

SdlWindow::~SdlWindow() {
  SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(kSubsystems);
}

uint32_t SdlWindow::id() const { return SDL_GetWindowID(m_window); }

std::vector<PlatformEvent> SdlWindow::PollEvents() {
  std::vector<PlatformEvent> events;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Translate(event, events);
  return events;
}

void SdlWindow::Translate(const SDL_Event& event, std::vector<PlatformEvent>& out) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      out.push_back(PlatformEvent::Of(PlatformEventType::Quit));
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      out.push_back(PlatformEvent::Of(PlatformEventType::WillEnterBackground));
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      out.push_back(PlatformEvent::Of(PlatformEventType::DidEnterForeground));
      break;
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(event, out);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        PointerDown(kMouseKey, FromWindowPoints(event.button.x, event.button.y), out);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        PointerMove(kMouseKey, FromWindowPoints(event.motion.x, event.motion.y), out);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        PointerUp(kMouseKey, FromWindowPoints(event.button.x, event.button.y), out);
      break;
    case SDL_FINGERDOWN:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
        PointerDown(event.tfinger.fingerId, FromTouch(event.tfinger.x, event.tfinger.y), out);
      break;
    case SDL_FINGERMOTION:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
        PointerMove(event.tfinger.fingerId, FromTouch(event.tfinger.x, event.tfinger.y), out);
      break;
    case SDL_FINGERUP:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
        PointerUp(event.tfinger.fingerId, FromTouch(event.tfinger.x, event.tfinger.y), out);
      break;
    case SDL_KEYDOWN:
      // A held key reports once, as a press does on a phone.
      if (!event.key.repeat)
        out.push_back(PlatformEvent::Key(PlatformEventType::KeyDown, ToKeyCode(event.key.keysym.sym)));
      break;
    case SDL_KEYUP:
      out.push_back(PlatformEvent::Key(PlatformEventType::KeyUp, ToKeyCode(event.key.keysym.sym)));
      break;
    default:
      break;
  }
}

void SdlWindow::TranslateWindowEvent(const SDL_Event& event, std::vector<PlatformEvent>& out) {
  if (event.window.windowID != id()) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      out.push_back(PlatformEvent::Resized(DrawableSize()));
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      out.push_back(PlatformEvent::Of(PlatformEventType::FocusGained));
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      LiftAllPointers(out);
      out.push_back(PlatformEvent::Of(PlatformEventType::FocusLost));
      break;
    default:
      break;
  }
}

void SdlWindow::PointerDown(int64_t key, glm::vec2 position, std::vector<PlatformEvent>& out) {
  if (m_pointers.Find(key)) return;  // already down: SDL repeats nothing, but be sure
  int finger = m_pointers.Acquire(key);
  m_lastPositions[key] = position;
  out.push_back(PlatformEvent::Pointer(PlatformEventType::PointerDown, finger, position));
}

void SdlWindow::PointerMove(int64_t key, glm::vec2 position, std::vector<PlatformEvent>& out) {
  auto finger = m_pointers.Find(key);
  if (!finger) return;  // a mouse moving with no button held is no finger
  m_lastPositions[key] = position;
  out.push_back(PlatformEvent::Pointer(PlatformEventType::PointerMove, *finger, position));
}

void SdlWindow::PointerUp(int64_t key, glm::vec2 position, std::vector<PlatformEvent>& out) {
  auto finger = m_pointers.Release(key);
  if (!finger) return;
  m_lastPositions.erase(key);
  out.push_back(PlatformEvent::Pointer(PlatformEventType::PointerUp, *finger, position));
}

void SdlWindow::LiftAllPointers(std::vector<PlatformEvent>& out) {
  auto held = m_lastPositions;
  for (const auto& [key, position] : held) PointerUp(key, position, out);
}

glm::vec2 SdlWindow::FromWindowPoints(int x, int y) const {
  int pointsW = 0;
  int pointsH = 0;
  SDL_GetWindowSize(m_window, &pointsW, &pointsH);
  glm::ivec2 pixels = DrawableSize();
  float sx = pointsW > 0 ? static_cast<float>(pixels.x) / pointsW : 1.0f;
  float sy = pointsH > 0 ? static_cast<float>(pixels.y) / pointsH : 1.0f;
  return {x * sx, y * sy};
}

glm::vec2 SdlWindow::FromTouch(float x, float y) const {
  glm::ivec2 pixels = DrawableSize();
  return {x * pixels.x, y * pixels.y};
}

glm::ivec2 SdlWindow::DrawableSize() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSizeInPixels(m_window, &w, &h);
  return {w, h};
}

void SdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(m_window, title.c_str()); }

std::string SdlWindow::Title() const { return SDL_GetWindowTitle(m_window); }

void SdlWindow::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(m_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log::Warning(std::string("SdlWindow: cannot change full screen: ") + SDL_GetError());
}

bool SdlWindow::IsFullscreen() const { return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0; }

}  // namespace platform
