#pragma once
// A texture that cameras draw into (the photographs of the evidence, the metaballs'
// off-screen picture), made on the drawing device when first used. Its pixels can be
// read back into a Texture2D.
#include "platform/render/PixelBuffer.h"
#include "platform/render/Texture.h"

namespace platform {

class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(width, height) {}

  // Makes it on the running device; false when there is none or it refused the size.
  bool Create();
  void Release() { Drop(); }
  bool IsCreated() const;

  TextureId DeviceTexture(const std::shared_ptr<RenderDevice>& device) override;
  // What it holds, top row first; transparent black when it was never drawn into.
  PixelBuffer ReadBack();

 private:
  std::weak_ptr<RenderDevice> m_createdOn;
};

}  // namespace platform
