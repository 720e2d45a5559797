#include "platform/render/MetaballsCompositeShader.h"

#include <optional>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/MetaballsComposite.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

namespace platform {
namespace {

struct CompositeState : Shader::State {
  std::shared_ptr<Texture2D> picture;
  // Its table is made again only when the material's settings change.
  std::optional<MetaballsComposite> composite;
};

MetaballsCompositeSettings SettingsOf(const Material& material) {
  MetaballsCompositeSettings s;
  s.colors = {material.GetColor("_Color0"), material.GetColor("_Color1"), material.GetColor("_Color2")};
  s.alpha = material.GetFloat("_Alpha");
  s.threshold = material.GetFloat("_Threshold");
  s.softness = material.GetFloat("_Softness");
  return s;
}

// What the published texture holds now.
PixelBuffer FieldOf(Texture& texture) {
  if (auto* target = dynamic_cast<RenderTexture*>(&texture)) return target->ReadBack();
  if (auto* picture = dynamic_cast<Texture2D*>(&texture)) return picture->pixels();
  return {};
}

// Where a point of the object lands in the viewport, as a UV of a picture covering it.
glm::vec2 ViewportUV(const RenderContext& context, const glm::mat4& model, const glm::vec3& position) {
  glm::vec2 device = context.ToTargetPixels(glm::vec3(model * glm::vec4(position, 1.0f)));
  const Rect& viewport = context.viewport();
  const PixelRect& frame = context.frame();
  float x = device.x - static_cast<float>(frame.x) - viewport.x;
  float y = static_cast<float>(frame.y + frame.h) - device.y - viewport.y;
  return {viewport.width > 0 ? x / viewport.width : 0.0f, viewport.height > 0 ? y / viewport.height : 0.0f};
}

}  // namespace

void MetaballsCompositeShader::InitProperties(Material& material) const {
  const std::pair<const char*, Color> colors[] = {
      {"_Color0", Color::Red()}, {"_Color1", Color::Green()}, {"_Color2", Color::Blue()}};
  for (const auto& [name, color] : colors) {
    if (!material.HasProperty(name)) material.SetColor(name, color);
  }
  const std::pair<const char*, float> floats[] = {{"_Alpha", 1.0f}, {"_Threshold", 0.5f}, {"_Softness", 0.05f}};
  for (const auto& [name, value] : floats) {
    if (!material.HasProperty(name)) material.SetFloat(name, value);
  }
}

void MetaballsCompositeShader::Draw(RenderContext& context, const Material& material, Texture*,
                                    std::span<const MeshVertex> vertices, std::span<const uint32_t> indices,
                                    const glm::mat4& model) const {
  static const int kMetaballRT = PropertyToID("_MetaballRT");
  std::shared_ptr<Texture> published = GetGlobalTexture(kMetaballRT);
  if (!published || vertices.empty()) return;
  PixelBuffer field = FieldOf(*published);
  if (field.empty()) return;

  auto* state = dynamic_cast<CompositeState*>(material.shaderState());
  if (!state) {
    auto made = std::make_unique<CompositeState>();
    state = made.get();
    material.SetShaderState(std::move(made));
  }
  if (!state->picture || state->picture->width() != field.width() || state->picture->height() != field.height()) {
    state->picture = std::make_shared<Texture2D>(field.width(), field.height());
  }
  MetaballsCompositeSettings settings = SettingsOf(material);
  if (!state->composite || state->composite->settings() != settings) state->composite.emplace(settings);
  state->composite->Run(field, state->picture->pixels());
  state->picture->Apply();

  thread_local std::vector<MeshVertex> window;
  window.assign(vertices.begin(), vertices.end());
  Color tint = material.color();
  for (MeshVertex& v : window) {
    v.color = v.color * tint;
    v.uv = ViewportUV(context, model, v.position);
  }
  context.DrawTriangles(state->picture.get(), window, indices, model, material.blend);
}

}  // namespace platform
