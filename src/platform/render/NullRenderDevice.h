#pragma once
// The drawing device with no picture: triangles and rectangles are only counted, never
// rasterised. Render targets (the screen is one, of the output size) read back what was
// cleared or uploaded into them; plain textures keep only their size, since nothing reads
// them back. A clear is only noted until its pixels are read or written into, so a
// headless run that never looks at its frames writes no pixel at all.
#include <cstddef>
#include <optional>
#include <unordered_map>

#include "platform/render/RenderDevice.h"

namespace platform {

class NullRenderDevice : public RenderDevice {
 public:
  struct Counters {
    int drawCalls = 0;
    int triangles = 0;
    int fillRects = 0;
    int clears = 0;
    int presents = 0;
    // Pixels written into the render targets' pictures: noted clears made real, uploads.
    long long pixelsWritten = 0;
  };

  explicit NullRenderDevice(glm::ivec2 outputSize = {540, 960});

  TextureId CreateTexture(const PixelBuffer& pixels, TextureFilter filter = TextureFilter::Linear) override;
  TextureId CreateRenderTarget(int width, int height, TextureFilter filter = TextureFilter::Linear) override;
  void DestroyTexture(TextureId texture) override;
  bool UpdateTexture(TextureId texture, int x, int y, const PixelBuffer& patch) override;
  glm::ivec2 TextureSize(TextureId texture) const override;
  PixelBuffer ReadPixels(TextureId target) override;

  void SetRenderTarget(TextureId target) override;
  TextureId RenderTarget() const override { return m_target; }
  void SetClipRect(std::optional<PixelRect> clip) override { m_clip = clip; }
  std::optional<PixelRect> ClipRect() const override { return m_clip; }

  void Clear(Color color) override;
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                     BlendMode blend) override;
  void FillRect(const PixelRect& rect, Color color, BlendMode blend) override;
  void Present() override { ++m_counters.presents; }
  glm::ivec2 OutputSize() const override { return m_outputSize; }

  // A resized screen starts transparent black.
  void SetOutputSize(glm::ivec2 size);
  const Counters& counters() const { return m_counters; }
  void ResetCounters() { m_counters = {}; }
  size_t TextureCount() const { return m_textures.size(); }

 private:
  struct Texture {
    glm::ivec2 size{0, 0};
    bool renderTarget = false;
    PixelBuffer pixels;                   // a render target's, made when first needed
    std::optional<Color32> pendingClear;  // the last clear, not written yet
  };

  TextureId Add(Texture texture);
  Texture* Find(TextureId texture, const char* action);
  Texture& Target();
  // A render target's pixels with its pending clear written; empty for a size of nothing.
  PixelBuffer& PixelsOf(Texture& target);

  std::unordered_map<TextureId, Texture> m_textures;
  uint32_t m_nextId = 1;
  glm::ivec2 m_outputSize;
  Texture m_screen;
  TextureId m_target;
  std::optional<PixelRect> m_clip;
  Counters m_counters;
};

}  // namespace platform
