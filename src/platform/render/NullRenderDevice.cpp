#include "platform/render/NullRenderDevice.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace platform {

NullRenderDevice::NullRenderDevice(glm::ivec2 outputSize) { SetOutputSize(outputSize); }

void NullRenderDevice::SetOutputSize(glm::ivec2 size) {
  m_outputSize = {std::max(0, size.x), std::max(0, size.y)};
  m_screen = Texture{m_outputSize, true, {}, std::nullopt};
}

TextureId NullRenderDevice::Add(Texture texture) {
  TextureId id(m_nextId++);
  m_textures.emplace(id, std::move(texture));
  return id;
}

NullRenderDevice::Texture* NullRenderDevice::Find(TextureId texture, const char* action) {
  auto it = m_textures.find(texture);
  if (it != m_textures.end()) return &it->second;
  Log::Error(std::string("NullRenderDevice: ") + action + " of unknown texture " + std::to_string(texture.value));
  return nullptr;
}

TextureId NullRenderDevice::CreateTexture(const PixelBuffer& pixels, TextureFilter) {
  if (pixels.empty()) {
    Log::Error("NullRenderDevice: no texture from an empty picture");
    return {};
  }
  return Add({{pixels.width(), pixels.height()}, false, {}, std::nullopt});
}

TextureId NullRenderDevice::CreateRenderTarget(int width, int height, TextureFilter) {
  if (!PixelBuffer::ValidSize(width, height)) return {};
  return Add({{width, height}, true, {}, std::nullopt});
}

void NullRenderDevice::DestroyTexture(TextureId texture) {
  if (m_target == texture) SetRenderTarget({});
  m_textures.erase(texture);
}

bool NullRenderDevice::UpdateTexture(TextureId texture, int x, int y, const PixelBuffer& patch) {
  Texture* t = Find(texture, "update");
  if (!t) return false;
  PixelRect area = PixelRect{x, y, patch.width(), patch.height()}.Intersect({0, 0, t->size.x, t->size.y});
  if (area.empty()) return false;
  // Nothing reads a plain texture back, so only a render target takes the pixels.
  if (!t->renderTarget) return true;
  PixelsOf(*t).CopyFrom(patch, x, y);
  m_counters.pixelsWritten += static_cast<long long>(area.w) * area.h;
  return true;
}

glm::ivec2 NullRenderDevice::TextureSize(TextureId texture) const {
  auto it = m_textures.find(texture);
  if (it == m_textures.end()) return {0, 0};
  return it->second.size;
}

PixelBuffer NullRenderDevice::ReadPixels(TextureId target) {
  if (!target) return PixelsOf(m_screen);
  Texture* t = Find(target, "read-back");
  if (!t) return {};
  if (!t->renderTarget) {
    Log::Error("NullRenderDevice: texture " + std::to_string(target.value) + " is not a render target");
    return {};
  }
  return PixelsOf(*t);
}

void NullRenderDevice::SetRenderTarget(TextureId target) {
  m_clip.reset();
  m_target = {};
  if (!target) return;
  Texture* t = Find(target, "render target");
  if (!t) return;
  if (!t->renderTarget) {
    Log::Error("NullRenderDevice: texture " + std::to_string(target.value) + " is not a render target");
    return;
  }
  m_target = target;
}

NullRenderDevice::Texture& NullRenderDevice::Target() {
  if (m_target) return m_textures.at(m_target);
  return m_screen;
}

PixelBuffer& NullRenderDevice::PixelsOf(Texture& target) {
  const bool made = !target.pixels.empty();
  if (!made && (target.size.x < 1 || target.size.y < 1)) return target.pixels;
  if (!made) {
    target.pixels = PixelBuffer(target.size.x, target.size.y);  // transparent black at first
    m_counters.pixelsWritten += static_cast<long long>(target.size.x) * target.size.y;
  }
  if (target.pendingClear) {
    target.pixels.Fill(*target.pendingClear);
    target.pendingClear.reset();
    m_counters.pixelsWritten += static_cast<long long>(target.size.x) * target.size.y;
  }
  return target.pixels;
}

void NullRenderDevice::Clear(Color color) {
  ++m_counters.clears;
  // Written only when someone looks: a later clear or read makes this one real or moot.
  Target().pendingClear = Color32::From(color);
}

void NullRenderDevice::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                     std::span<const uint32_t> indices, BlendMode) {
  if (texture && !Find(texture, "draw")) return;
  if (!ValidGeometry(vertices, indices)) return;
  ++m_counters.drawCalls;
  m_counters.triangles += static_cast<int>((indices.empty() ? vertices.size() : indices.size()) / 3);
}

void NullRenderDevice::FillRect(const PixelRect&, Color, BlendMode) { ++m_counters.fillRects; }

}  // namespace platform
