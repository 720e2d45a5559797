#include "platform/sdl/SdlRenderDevice.h"

#include <SDL.h>

#include <cstddef>
#include <string>

#include "platform/core/Log.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {
namespace {

// Vertex lists go to SDL as they are: our colour must read as an SDL_Color.
static_assert(sizeof(Color32) == sizeof(SDL_Color));
static_assert(offsetof(Color32, r) == offsetof(SDL_Color, r) && offsetof(Color32, a) == offsetof(SDL_Color, a));

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;  // bytes R, G, B, A on every machine

SDL_BlendMode ToSdl(BlendMode blend) {
  switch (blend) {
    case BlendMode::Add:
      return SDL_BLENDMODE_ADD;
    case BlendMode::None:
      return SDL_BLENDMODE_NONE;
    case BlendMode::Blend:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

void LogSdlError(const std::string& what) { Log::Error("SdlRenderDevice: " + what + ": " + SDL_GetError()); }

bool ValidSize(int width, int height) {
  return width >= 1 && height >= 1 && width <= PixelBuffer::kMaxSide && height <= PixelBuffer::kMaxSide;
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* ownedSurface, bool software)
    : m_renderer(renderer), m_window(window), m_surface(ownedSurface), m_software(software) {}

SdlRenderDevice::~SdlRenderDevice() {
  for (auto& [id, texture] : m_textures) SDL_DestroyTexture(texture.handle);
  if (m_white) SDL_DestroyTexture(m_white);
  SDL_DestroyRenderer(m_renderer);
  if (m_surface) SDL_FreeSurface(m_surface);
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateForWindow(SdlWindow& window, Kind kind) {
  SDL_Renderer* renderer = nullptr;
  if (kind == Kind::Accelerated) {
    renderer = SDL_CreateRenderer(window.native(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
      Log::Warning(std::string("SdlRenderDevice: no accelerated renderer, drawing in software: ") + SDL_GetError());
  }
  if (!renderer) renderer = SDL_CreateRenderer(window.native(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) {
    LogSdlError("no renderer for the window");
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  Log::Info(std::string("SdlRenderDevice: drawing with ") + (info.name ? info.name : "an unnamed renderer"));
  return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, window.native(), nullptr, software));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateOffscreen(int width, int height) {
  if (!ValidSize(width, height)) {
    Log::Error("SdlRenderDevice: no off-screen picture of " + std::to_string(width) + " x " + std::to_string(height));
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat);
  if (!surface) {
    LogSdlError("no off-screen picture");
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    LogSdlError("no software renderer");
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, nullptr, surface, true));
}

TextureId SdlRenderDevice::Add(Texture texture) {
  TextureId id(m_nextId++);
  m_textures.emplace(id, texture);
  return id;
}

const SdlRenderDevice::Texture* SdlRenderDevice::Find(TextureId texture, const char* action) const {
  auto it = m_textures.find(texture);
  if (it != m_textures.end()) return &it->second;
  Log::Error(std::string("SdlRenderDevice: ") + action + " of unknown texture " + std::to_string(texture.value));
  return nullptr;
}

SDL_Texture* SdlRenderDevice::MakeTexture(int width, int height, bool renderTarget, TextureFilter filter) {
  if (!ValidSize(width, height)) {
    Log::Error("SdlRenderDevice: no texture of " + std::to_string(width) + " x " + std::to_string(height));
    return nullptr;
  }
  int access = renderTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
  SDL_Texture* texture = SDL_CreateTexture(m_renderer, kPixelFormat, access, width, height);
  if (!texture) {
    LogSdlError("no texture");
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture, filter == TextureFilter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return texture;
}

TextureId SdlRenderDevice::CreateTexture(const PixelBuffer& pixels, TextureFilter filter) {
  if (pixels.empty()) {
    Log::Error("SdlRenderDevice: no texture from an empty picture");
    return {};
  }
  SDL_Texture* texture = MakeTexture(pixels.width(), pixels.height(), false, filter);
  if (!texture) return {};
  if (SDL_UpdateTexture(texture, nullptr, pixels.data(), static_cast<int>(pixels.pitch())) != 0) {
    LogSdlError("cannot fill a texture");
    SDL_DestroyTexture(texture);
    return {};
  }
  return Add({texture, pixels.width(), pixels.height(), false});
}

TextureId SdlRenderDevice::CreateRenderTarget(int width, int height, TextureFilter filter) {
  SDL_Texture* texture = MakeTexture(width, height, true, filter);
  if (!texture) return {};
  // A new target holds whatever the driver left there: start it transparent.
  SDL_SetRenderTarget(m_renderer, texture);
  SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
  SDL_RenderClear(m_renderer);
  auto current = m_textures.find(m_target);
  Bind(current == m_textures.end() ? nullptr : current->second.handle);
  return Add({texture, width, height, true});
}

void SdlRenderDevice::DestroyTexture(TextureId texture) {
  auto it = m_textures.find(texture);
  if (it == m_textures.end()) return;
  if (m_target == texture) SetRenderTarget({});
  SDL_DestroyTexture(it->second.handle);
  m_textures.erase(it);
}

bool SdlRenderDevice::UpdateTexture(TextureId texture, int x, int y, const PixelBuffer& patch) {
  const Texture* t = Find(texture, "update");
  if (!t) return false;
  PixelRect area = PixelRect{x, y, patch.width(), patch.height()}.Intersect({0, 0, t->width, t->height});
  if (area.empty()) return false;
  const uint8_t* first = patch.data() + (static_cast<size_t>(area.y - y) * patch.width() + (area.x - x)) * 4;
  SDL_Rect rect{area.x, area.y, area.w, area.h};
  if (SDL_UpdateTexture(t->handle, &rect, first, static_cast<int>(patch.pitch())) != 0) {
    LogSdlError("cannot update a texture");
    return false;
  }
  return true;
}

glm::ivec2 SdlRenderDevice::TextureSize(TextureId texture) const {
  auto it = m_textures.find(texture);
  if (it == m_textures.end()) return {0, 0};
  return {it->second.width, it->second.height};
}

PixelBuffer SdlRenderDevice::ReadPixels(TextureId target) {
  SDL_Texture* source = nullptr;
  glm::ivec2 size = OutputSize();
  if (target) {
    const Texture* t = Find(target, "read-back");
    if (!t) return {};
    if (!t->renderTarget) {
      Log::Error("SdlRenderDevice: texture " + std::to_string(target.value) + " is not a render target");
      return {};
    }
    source = t->handle;
    size = {t->width, t->height};
  }
  if (!ValidSize(size.x, size.y)) return {};
  PixelBuffer pixels(size.x, size.y);
  SDL_SetRenderTarget(m_renderer, source);
  int result = SDL_RenderReadPixels(m_renderer, nullptr, kPixelFormat, pixels.data(), static_cast<int>(pixels.pitch()));
  auto current = m_textures.find(m_target);
  Bind(current == m_textures.end() ? nullptr : current->second.handle);
  if (result != 0) {
    LogSdlError("cannot read pixels back");
    return {};
  }
  return pixels;
}

void SdlRenderDevice::Bind(SDL_Texture* target) {
  SDL_SetRenderTarget(m_renderer, target);
  if (m_clip && !m_clip->empty()) {
    SDL_Rect rect{m_clip->x, m_clip->y, m_clip->w, m_clip->h};
    SDL_RenderSetClipRect(m_renderer, &rect);
  } else {
    SDL_RenderSetClipRect(m_renderer, nullptr);
  }
}

void SdlRenderDevice::SetRenderTarget(TextureId target) {
  m_clip.reset();
  m_target = {};
  SDL_Texture* handle = nullptr;
  if (target) {
    const Texture* t = Find(target, "render target");
    if (t && !t->renderTarget)
      Log::Error("SdlRenderDevice: texture " + std::to_string(target.value) + " is not a render target");
    if (t && t->renderTarget) {
      m_target = target;
      handle = t->handle;
    }
  }
  Bind(handle);
}

void SdlRenderDevice::SetClipRect(std::optional<PixelRect> clip) {
  m_clip = clip;
  // An empty clip stops drawing in DrawTriangles and FillRect; SDL is not asked to hold one.
  if (clip && !clip->empty()) {
    SDL_Rect rect{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(m_renderer, &rect);
  } else {
    SDL_RenderSetClipRect(m_renderer, nullptr);
  }
}

void SdlRenderDevice::Clear(Color color) {
  Color32 c = Color32::From(color);
  SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(m_renderer);
}

void SdlRenderDevice::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                    std::span<const uint32_t> indices, BlendMode blend) {
  SDL_Texture* handle = nullptr;
  if (texture) {
    const Texture* t = Find(texture, "draw");
    if (!t) return;
    handle = t->handle;
  }
  if (!ValidGeometry(vertices, indices) || vertices.empty() || !ClipAllowsDrawing()) return;
  // SDL's software renderer draws untextured rectangles blended whatever the mode asks;
  // a white texel takes the textured path, which honours every mode.
  if (!handle) handle = WhiteTexel();
  if (!handle) return;
  SDL_SetTextureBlendMode(handle, ToSdl(blend));
  const Vertex& first = vertices.front();
  int stride = static_cast<int>(sizeof(Vertex));
  int result = SDL_RenderGeometryRaw(m_renderer, handle, &first.position.x, stride,
                                     reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride,
                                     static_cast<int>(vertices.size()), indices.empty() ? nullptr : indices.data(),
                                     static_cast<int>(indices.size()), indices.empty() ? 0 : 4);
  if (result != 0) LogSdlError("cannot draw triangles");
}

SDL_Texture* SdlRenderDevice::WhiteTexel() {
  if (m_white) return m_white;
  m_white = SDL_CreateTexture(m_renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!m_white) {
    LogSdlError("no white texel");
    return nullptr;
  }
  const uint8_t white[4] = {255, 255, 255, 255};
  SDL_UpdateTexture(m_white, nullptr, white, 4);
  SDL_SetTextureScaleMode(m_white, SDL_ScaleModeNearest);
  return m_white;
}

void SdlRenderDevice::FillRect(const PixelRect& rect, Color color, BlendMode blend) {
  if (rect.empty() || !ClipAllowsDrawing()) return;
  Color32 c = Color32::From(color);
  SDL_SetRenderDrawBlendMode(m_renderer, ToSdl(blend));
  SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
  SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRect(m_renderer, &r);
}

void SdlRenderDevice::Present() {
  glm::ivec2 size = OutputSize();
  if (size.x <= 0 || size.y <= 0) return;  // a minimised window has nothing to show
  SDL_RenderPresent(m_renderer);
}

glm::ivec2 SdlRenderDevice::OutputSize() const {
  if (m_surface) return {m_surface->w, m_surface->h};
  // The window's own size: SDL's output size follows the bound render target on some
  // renderers.
  int w = 0;
  int h = 0;
  SDL_GetWindowSizeInPixels(m_window, &w, &h);
  return {w, h};
}

bool SdlRenderDevice::SetVSync(bool on) { return SDL_RenderSetVSync(m_renderer, on ? 1 : 0) == 0; }

}  // namespace platform
