#pragma once
// The drawing device on SDL2's renderer: on the window (accelerated or software), or
// with the software renderer on a picture in memory for headless runs, so a picture
// taken in CI is the same as the software window's. Triangles go through
// SDL_RenderGeometryRaw; render targets are target-access textures.
#include <memory>
#include <unordered_map>

#include "platform/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class SdlWindow;

class SdlRenderDevice : public RenderDevice {
 public:
  enum class Kind { Software, Accelerated };

  // Null, with a log line, when SDL gives no renderer. An accelerated device falls back
  // to the software renderer when no driver offers one.
  static std::unique_ptr<SdlRenderDevice> CreateForWindow(SdlWindow& window, Kind kind);
  // The picture in memory still holds the last frame after Present, so it can be read
  // once at the end of a run rather than before every present.
  static std::unique_ptr<SdlRenderDevice> CreateOffscreen(int width, int height);
  ~SdlRenderDevice() override;
  SdlRenderDevice(const SdlRenderDevice&) = delete;
  SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

  TextureId CreateTexture(const PixelBuffer& pixels, TextureFilter filter = TextureFilter::Linear) override;
  TextureId CreateRenderTarget(int width, int height, TextureFilter filter = TextureFilter::Linear) override;
  void DestroyTexture(TextureId texture) override;
  bool UpdateTexture(TextureId texture, int x, int y, const PixelBuffer& patch) override;
  glm::ivec2 TextureSize(TextureId texture) const override;
  PixelBuffer ReadPixels(TextureId target) override;

  void SetRenderTarget(TextureId target) override;
  TextureId RenderTarget() const override { return m_target; }
  void SetClipRect(std::optional<PixelRect> clip) override;
  std::optional<PixelRect> ClipRect() const override { return m_clip; }

  void Clear(Color color) override;
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                     BlendMode blend) override;
  void FillRect(const PixelRect& rect, Color color, BlendMode blend) override;
  void Present() override;
  glm::ivec2 OutputSize() const override;

  bool IsSoftware() const { return m_software; }
  // Waits for the display's refresh on Present; false when the renderer cannot.
  bool SetVSync(bool on);

 private:
  struct Texture {
    SDL_Texture* handle = nullptr;
    int width = 0;
    int height = 0;
    bool renderTarget = false;
  };

  SdlRenderDevice(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* ownedSurface, bool software);
  TextureId Add(Texture texture);
  const Texture* Find(TextureId texture, const char* action) const;
  SDL_Texture* MakeTexture(int width, int height, bool renderTarget, TextureFilter filter);
  // Points SDL at a target and restores this device's clip rectangle on it.
  void Bind(SDL_Texture* target);
  // False when the clip rectangle lets nothing through.
  bool ClipAllowsDrawing() const { return !m_clip || !m_clip->empty(); }
  SDL_Texture* WhiteTexel();

  SDL_Renderer* m_renderer = nullptr;
  SDL_Window* m_window = nullptr;    // the window of an on-screen device
  SDL_Surface* m_surface = nullptr;  // the picture of an off-screen device
  SDL_Texture* m_white = nullptr;    // samples as white: what untextured geometry draws with
  bool m_software = false;
  std::unordered_map<TextureId, Texture> m_textures;
  uint32_t m_nextId = 1;
  TextureId m_target;
  std::optional<PixelRect> m_clip;
};

}  // namespace platform
