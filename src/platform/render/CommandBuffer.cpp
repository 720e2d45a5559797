#include "platform/render/CommandBuffer.h"

#include <optional>

#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderTexture.h"

namespace platform {

void CommandBuffer::SetRenderTarget(std::shared_ptr<RenderTexture> target) {
  m_commands.emplace_back(SetTarget{std::move(target)});
}

void CommandBuffer::ClearRenderTarget(bool, bool clearColor, Color color) {
  m_commands.emplace_back(ClearTarget{clearColor, color});
}

void CommandBuffer::DrawRenderer(Renderer& renderer) { m_commands.emplace_back(DrawOne{Ref<Renderer>(renderer)}); }

void CommandBuffer::Execute(const std::shared_ptr<RenderDevice>& device, const Camera& camera) const {
  if (!device || m_commands.empty()) return;
  TextureId previous = device->RenderTarget();
  std::optional<PixelRect> previousClip = device->ClipRect();
  RenderContext context = RenderContext::ForCamera(device, camera);
  for (const auto& command : m_commands) {
    if (const auto* set = std::get_if<SetTarget>(&command)) {
      if (!set->target) {
        device->SetRenderTarget(previous);
        context = RenderContext::ForCamera(device, camera);
        continue;
      }
      device->SetRenderTarget(set->target->DeviceTexture(device));
      // The camera's view, spread over the whole texture.
      int w = set->target->width();
      int h = set->target->height();
      context = RenderContext(device, camera.projectionMatrix() * camera.worldToCameraMatrix(),
                              Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), PixelRect{0, 0, w, h}, &camera);
    } else if (const auto* clear = std::get_if<ClearTarget>(&command)) {
      if (clear->color) device->Clear(clear->value);
    } else if (Renderer* renderer = std::get<DrawOne>(command).renderer.get()) {
      renderer->Draw(context);
    }
  }
  device->SetRenderTarget(previous);
  device->SetClipRect(previousClip);
}

}  // namespace platform
