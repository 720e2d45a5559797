#include "platform/render/Material.h"

namespace platform {
namespace {

// Looked up on first use, so a material made while statics are still being set up works.
int MainTexId() {
  static const int id = Shader::PropertyToID("_MainTex");
  return id;
}
int MainTexStId() {
  static const int id = Shader::PropertyToID("_MainTex_ST");
  return id;
}
int ColorId() {
  static const int id = Shader::PropertyToID("_Color");
  return id;
}

}  // namespace

Material::Material(std::shared_ptr<const Shader> shader) { SetShader(std::move(shader)); }

Material::Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {}

Material::Material(const Material& other)
    : name(other.name), blend(other.blend), m_shader(other.m_shader), m_properties(other.m_properties) {}

Material& Material::operator=(const Material& other) {
  if (this == &other) return *this;
  name = other.name;
  blend = other.blend;
  m_shader = other.m_shader;
  m_properties = other.m_properties;
  m_state.reset();
  return *this;
}

void Material::SetShader(std::shared_ptr<const Shader> shader) {
  m_shader = shader ? std::move(shader) : Shader::Default();
  m_state.reset();
  // Every material shows a texture in a colour, whatever its shader.
  if (!HasProperty(ColorId())) SetColor(Color::White());
  if (!HasProperty(MainTexStId())) SetVector(MainTexStId(), {1, 1, 0, 0});
  if (!HasProperty(MainTexId())) SetTexture(MainTexId(), nullptr);
  m_shader->InitProperties(*this);
}

template <class T>
const T* Material::Find(int id) const {
  auto it = m_properties.find(id);
  return it == m_properties.end() ? nullptr : std::get_if<T>(&it->second);
}

Color Material::color() const { return GetColor(ColorId()); }
void Material::SetColor(Color color) { SetColor(ColorId(), color); }
std::shared_ptr<Texture> Material::mainTexture() const { return GetTexture(MainTexId()); }
void Material::SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTexId(), std::move(texture)); }

glm::vec2 Material::mainTextureScale() const {
  glm::vec4 st = GetVector(MainTexStId());
  return {st.x, st.y};
}
void Material::SetMainTextureScale(glm::vec2 scale) {
  glm::vec4 st = GetVector(MainTexStId());
  SetVector(MainTexStId(), {scale, st.z, st.w});
}
glm::vec2 Material::mainTextureOffset() const {
  glm::vec4 st = GetVector(MainTexStId());
  return {st.z, st.w};
}
void Material::SetMainTextureOffset(glm::vec2 offset) {
  glm::vec4 st = GetVector(MainTexStId());
  SetVector(MainTexStId(), {st.x, st.y, offset});
}

void Material::SetFloat(int id, float value) { m_properties[id] = value; }
float Material::GetFloat(int id) const {
  const float* v = Find<float>(id);
  return v ? *v : 0.0f;
}

void Material::SetVector(int id, const glm::vec4& value) { m_properties[id] = value; }
glm::vec4 Material::GetVector(int id) const {
  const glm::vec4* v = Find<glm::vec4>(id);
  return v ? *v : glm::vec4(0.0f);
}

Color Material::GetColor(int id) const {
  glm::vec4 v = GetVector(id);
  return {v.x, v.y, v.z, v.w};
}

void Material::SetMatrix(int id, const glm::mat4& value) { m_properties[id] = value; }
glm::mat4 Material::GetMatrix(int id) const {
  const glm::mat4* v = Find<glm::mat4>(id);
  return v ? *v : glm::mat4(1.0f);
}

void Material::SetTexture(int id, std::shared_ptr<Texture> texture) { m_properties[id] = std::move(texture); }
std::shared_ptr<Texture> Material::GetTexture(int id) const {
  const auto* v = Find<std::shared_ptr<Texture>>(id);
  return v ? *v : nullptr;
}

}  // namespace platform
