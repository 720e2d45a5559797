#include "platform/render/MetaballsRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"

namespace platform {

int MetaballsRenderer::METABALL_RT() {
  static const int id = Shader::PropertyToID("_MetaballRT");
  return id;
}

void MetaballsRenderer::Awake() {
  m_camera = Camera::main();
  material();
  // The picture has the camera's size (divided), fixed from now on: a later change of
  // the screen's size does not resize it.
  const int divisor = std::max(1, m_downsample);
  const int width = m_camera ? m_camera->pixelWidth() / divisor : 0;
  const int height = m_camera ? m_camera->pixelHeight() / divisor : 0;
  m_metaballRT = std::make_shared<RenderTexture>(std::max(1, width), std::max(1, height));
  m_metaballRT->name = "_MetaballRT";
  m_metaballRT->filterMode = FilterMode::Bilinear;
  m_metaballRT->Create();  // headless there is no device: the picture is made when first drawn
  Shader::SetGlobalTexture(METABALL_RT(), m_metaballRT);

  m_command = std::make_shared<CommandBuffer>();
  m_command->name = kCommandBufferName;
  FillCommandBuffer();
}

void MetaballsRenderer::OnEnable() {
  if (m_camera && m_command) m_camera->AddCommandBuffer(CameraEvent::BeforeForwardOpaque, m_command);
}

void MetaballsRenderer::OnDisable() {
  if (m_camera && m_command) m_camera->RemoveCommandBuffer(CameraEvent::BeforeForwardOpaque, m_command);
}

void MetaballsRenderer::Update() {
  if (!m_updateCommandBuffer) return;
  m_command->Clear();
  FillCommandBuffer();
  m_updateCommandBuffer = false;
}

void MetaballsRenderer::OnDestroy() {
  if (Shader::GetGlobalTexture(METABALL_RT()) == m_metaballRT) Shader::SetGlobalTexture(METABALL_RT(), nullptr);
  if (m_metaballRT) m_metaballRT->Release();
}

void MetaballsRenderer::AddRenderer(Renderer& renderer) {
  if (!m_renderers) m_renderers = std::make_unique<std::vector<Ref<Renderer>>>();
  m_renderers->emplace_back(&renderer);
  m_updateCommandBuffer = true;
}

void MetaballsRenderer::RemoveRenderer(Renderer& renderer) {
  if (!m_renderers) return;
  std::erase_if(*m_renderers, [&](const Ref<Renderer>& r) { return r.get() == &renderer || !r; });
  m_updateCommandBuffer = true;
}

void MetaballsRenderer::SetColors(const std::array<Color, 3>& colors) {
  Material* composite = material();
  if (!composite) return;
  composite->SetColor("_Color0", colors[0]);
  composite->SetColor("_Color1", colors[1]);
  composite->SetColor("_Color2", colors[2]);
}

void MetaballsRenderer::SetAlpha(float alpha) {
  if (Material* composite = material()) composite->SetFloat("_Alpha", alpha);
}

float MetaballsRenderer::alpha() {
  Material* composite = material();
  return composite ? composite->GetFloat("_Alpha") : 1.0f;
}

void MetaballsRenderer::FillCommandBuffer() {
  ++m_fills;
  if (!m_command || !m_renderers || m_renderers->empty()) return;
  m_command->SetRenderTarget(m_metaballRT);
  m_command->ClearRenderTarget(false, true, Color(0.0f, 0.0f, 0.0f, 0.0f));
  for (const Ref<Renderer>& renderer : *m_renderers) {
    if (renderer) m_command->DrawRenderer(*renderer);
  }
}

Material* MetaballsRenderer::material() {
  if (!m_material) {
    if (auto* own = GetComponent<MaterialRenderer>()) m_material = &own->material();
  }
  return m_material;
}

}  // namespace platform
