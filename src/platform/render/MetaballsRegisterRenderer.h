#pragma once
// Makes its object a blob of the scene's metaballs effect: its own renderer is switched off
// (the blob is no longer drawn on screen) and drawn, with its own material, into the
// effect's off-screen picture instead, from its creation until it is destroyed.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/MetaballsRenderer.h"
#include "platform/render/Renderer.h"

namespace platform {

class MetaballsRegisterRenderer : public Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;

  MetaballsRenderer* metaballsRenderer() const { return m_metaballsRenderer.get(); }

 private:
  Ref<MetaballsRenderer> m_metaballsRenderer;
  Ref<Renderer> m_renderer;
};

}  // namespace platform
