#include "platform/render/RenderTexture.h"

#include "platform/render/RenderSystem.h"

namespace platform {

bool RenderTexture::Create() { return static_cast<bool>(DeviceTexture(RenderSystem::CurrentDevice())); }

bool RenderTexture::IsCreated() const {
  auto device = m_createdOn.lock();
  return device && HeldOn(device);
}

TextureId RenderTexture::DeviceTexture(const std::shared_ptr<RenderDevice>& device) {
  if (!device) return {};
  TextureId held = HeldOn(device);
  if (held) return held;
  held = device->CreateRenderTarget(m_width, m_height, DeviceFilter());
  Hold(device, held);
  m_createdOn = device;
  return held;
}

PixelBuffer RenderTexture::ReadBack() {
  auto device = m_createdOn.lock();
  TextureId held = device ? HeldOn(device) : TextureId{};
  if (!held) return PixelBuffer(m_width, m_height);
  return device->ReadPixels(held);
}

}  // namespace platform
