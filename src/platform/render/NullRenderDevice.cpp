#include "platform/render/NullRenderDevice.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace platform {

NullRenderDevice::NullRenderDevice(glm::ivec2 outputSize) { SetOutputSize(outputSize); }

void NullRenderDevice::SetOutputSize(glm::ivec2 size) {
  m_outputSize = {std::max(0, size.x), std::max(0, size.y)};
  m_screen = m_outputSize.x > 0 && m_outputSize.y > 0 ? PixelBuffer(m_outputSize.x, m_outputSize.y) : PixelBuffer();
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
  return Add({pixels, false});
}

TextureId NullRenderDevice::CreateRenderTarget(int width, int height, TextureFilter) {
  PixelBuffer pixels(width, height);
  if (pixels.empty()) return {};
  return Add({std::move(pixels), true});
}

void NullRenderDevice::DestroyTexture(TextureId texture) {
  if (m_target == texture) SetRenderTarget({});
  m_textures.erase(texture);
}

bool NullRenderDevice::UpdateTexture(TextureId texture, int x, int y, const PixelBuffer& patch) {
  Texture* t = Find(texture, "update");
  if (!t) return false;
  PixelRect area = PixelRect{x, y, patch.width(), patch.height()}.Intersect(t->pixels.bounds());
  if (area.empty()) return false;
  t->pixels.CopyFrom(patch, x, y);
  return true;
}

glm::ivec2 NullRenderDevice::TextureSize(TextureId texture) const {
  auto it = m_textures.find(texture);
  if (it == m_textures.end()) return {0, 0};
  return {it->second.pixels.width(), it->second.pixels.height()};
}

PixelBuffer NullRenderDevice::ReadPixels(TextureId target) {
  if (!target) return m_screen;
  Texture* t = Find(target, "read-back");
  if (!t) return {};
  if (!t->renderTarget) {
    Log::Error("NullRenderDevice: texture " + std::to_string(target.value) + " is not a render target");
    return {};
  }
  return t->pixels;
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

PixelBuffer& NullRenderDevice::TargetPixels() {
  if (m_target) return m_textures.at(m_target).pixels;
  return m_screen;
}

void NullRenderDevice::Clear(Color color) {
  ++m_counters.clears;
  TargetPixels().Fill(Color32::From(color));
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
