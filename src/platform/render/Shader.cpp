#include "platform/render/Shader.h"

#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/StaticState.h"
#include "platform/render/AreaMaskShader.h"
#include "platform/render/LiquidFillShader.h"
#include "platform/render/Material.h"
#include "platform/render/MetaballsCompositeShader.h"
#include "platform/render/RenderContext.h"

namespace platform {
namespace {

// Names and ids of properties, for the whole run: an id handed out stays valid.
struct PropertyNames {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};

PropertyNames& Names() {
  static PropertyNames names;
  return names;
}

Static<std::map<int, std::shared_ptr<Texture>>>& GlobalTextures() {
  static Static<std::map<int, std::shared_ptr<Texture>>> textures;
  return textures;
}

const std::vector<std::shared_ptr<const Shader>>& BuiltIns() {
  static const std::vector<std::shared_ptr<const Shader>> shaders{
      std::make_shared<Shader>("Sprites/Default"),
      std::make_shared<LiquidFillShader>(),
      std::make_shared<MetaballsCompositeShader>(),
      std::make_shared<AreaMaskShader>(),
  };
  return shaders;
}

}  // namespace

std::shared_ptr<const Shader> Shader::Default() { return BuiltIns().front(); }

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
  for (const auto& shader : BuiltIns()) {
    if (shader->name() == name) return shader;
  }
  Log::Warning("Shader '" + std::string(name) + "' is not known; drawing with " + Default()->name());
  return Default();
}

int Shader::PropertyToID(std::string_view name) {
  PropertyNames& table = Names();
  std::lock_guard lock(table.mutex);
  auto [it, added] = table.ids.try_emplace(std::string(name), static_cast<int>(table.names.size()));
  if (added) table.names.push_back(it->first);
  return it->second;
}

const std::string& Shader::PropertyName(int id) {
  static const std::string unknown;
  PropertyNames& table = Names();
  std::lock_guard lock(table.mutex);
  return id >= 0 && id < static_cast<int>(table.names.size()) ? table.names[static_cast<size_t>(id)] : unknown;
}

void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture> texture) {
  GlobalTextures().get()[id] = std::move(texture);
}

void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  SetGlobalTexture(PropertyToID(name), std::move(texture));
}

std::shared_ptr<Texture> Shader::GetGlobalTexture(int id) {
  const auto& textures = GlobalTextures().get();
  auto it = textures.find(id);
  return it == textures.end() ? nullptr : it->second;
}

std::shared_ptr<Texture> Shader::GetGlobalTexture(std::string_view name) {
  return GetGlobalTexture(PropertyToID(name));
}

void Shader::InitProperties(Material&) const {}

void Shader::Draw(RenderContext& context, const Material& material, Texture* texture,
                  std::span<const MeshVertex> vertices, std::span<const uint32_t> indices,
                  const glm::mat4& model) const {
  DrawTinted(context, material, texture, vertices, indices, model);
}

void Shader::DrawTinted(RenderContext& context, const Material& material, Texture* texture,
                        std::span<const MeshVertex> vertices, std::span<const uint32_t> indices,
                        const glm::mat4& model) {
  if (vertices.empty()) return;
  Color tint = material.color();
  glm::vec2 scale = material.mainTextureScale();
  glm::vec2 offset = material.mainTextureOffset();
  thread_local std::vector<MeshVertex> tinted;
  tinted.assign(vertices.begin(), vertices.end());
  for (MeshVertex& v : tinted) {
    v.color = v.color * tint;
    v.uv = v.uv * scale + offset;
  }
  Texture* shown = texture ? texture : material.mainTexture().get();
  context.DrawTriangles(shown, tinted, indices, model, material.blend);
}

}  // namespace platform
