#include "platform/render/MetaballsRegisterRenderer.h"

#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"

namespace platform {

void MetaballsRegisterRenderer::Awake() {
  m_metaballsRenderer = FindObjectOfType<MetaballsRenderer>();
  m_renderer = GetComponent<Renderer>();
  Renderer* renderer = m_renderer.get();
  if (!renderer) return;
  renderer->SetEnabled(false);
  if (MetaballsRenderer* metaballs = m_metaballsRenderer.get()) metaballs->AddRenderer(*renderer);
}

void MetaballsRegisterRenderer::OnDestroy() {
  MetaballsRenderer* metaballs = m_metaballsRenderer.get();
  Renderer* renderer = m_renderer.get();
  if (metaballs && renderer) metaballs->RemoveRenderer(*renderer);
}

}  // namespace platform
