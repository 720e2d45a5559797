#include "platform/render/Texture.h"

namespace platform {

Texture::~Texture() { Drop(); }

TextureId Texture::HeldOn(const std::shared_ptr<RenderDevice>& device) const {
  auto held = m_device.lock();
  return held && held == device ? m_id : TextureId{};
}

void Texture::Hold(const std::shared_ptr<RenderDevice>& device, TextureId id) {
  Drop();
  m_device = device;
  m_id = id;
}

void Texture::Drop() {
  if (auto held = m_device.lock(); held && m_id) held->DestroyTexture(m_id);
  m_device.reset();
  m_id = {};
}

}  // namespace platform
