#pragma once
// What a renderer draws with: a shader and the named values it reads. The main texture
// ("_MainTex", with its scale and offset "_MainTex_ST") and the colour ("_Color") have
// their own accessors; any other value is set and read by its name or its property id:
// floats, vectors, colours (kept as vectors, so a colour reads back as a vector and the
// other way round), matrices and textures. A value read under a name that was never set
// answers 0, a zero vector, the identity matrix or no texture.
//
// Copying a material copies its values, not what its shader computed from them: a
// renderer's own copy of a shared material starts drawing afresh.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Color.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Shader.h"

namespace platform {

class Texture;

class Material {
 public:
  // The plain shader when none is given.
  explicit Material(std::shared_ptr<const Shader> shader = nullptr);
  explicit Material(std::string_view shaderName);
  Material(const Material& other);
  Material& operator=(const Material& other);

  // set by content
  std::string name;
  BlendMode blend = BlendMode::Blend;

  const std::shared_ptr<const Shader>& shader() const { return m_shader; }
  // Keeps the values already set and adds the new shader's missing ones at their defaults.
  void SetShader(std::shared_ptr<const Shader> shader);

  Color color() const;
  void SetColor(Color color);
  std::shared_ptr<Texture> mainTexture() const;
  void SetMainTexture(std::shared_ptr<Texture> texture);
  glm::vec2 mainTextureScale() const;
  void SetMainTextureScale(glm::vec2 scale);
  glm::vec2 mainTextureOffset() const;
  void SetMainTextureOffset(glm::vec2 offset);

  void SetFloat(int id, float value);
  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  float GetFloat(int id) const;
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

  void SetVector(int id, const glm::vec4& value);
  void SetVector(std::string_view name, const glm::vec4& value) { SetVector(Shader::PropertyToID(name), value); }
  glm::vec4 GetVector(int id) const;
  glm::vec4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }

  void SetColor(int id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
  void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
  Color GetColor(int id) const;
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }

  void SetMatrix(int id, const glm::mat4& value);
  void SetMatrix(std::string_view name, const glm::mat4& value) { SetMatrix(Shader::PropertyToID(name), value); }
  glm::mat4 GetMatrix(int id) const;
  glm::mat4 GetMatrix(std::string_view name) const { return GetMatrix(Shader::PropertyToID(name)); }

  void SetTexture(int id, std::shared_ptr<Texture> texture);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
  }
  std::shared_ptr<Texture> GetTexture(int id) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }

  // Whether the material holds a value of that name (its shader's, or one set on it).
  bool HasProperty(int id) const { return m_properties.contains(id); }
  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

  // What the shader keeps for this material between frames; none at first.
  Shader::State* shaderState() const { return m_state.get(); }
  void SetShaderState(std::unique_ptr<Shader::State> state) const { m_state = std::move(state); }

 private:
  using Value = std::variant<float, glm::vec4, glm::mat4, std::shared_ptr<Texture>>;

  template <class T>
  const T* Find(int id) const;

  std::shared_ptr<const Shader> m_shader;
  std::map<int, Value> m_properties;
  mutable std::unique_ptr<Shader::State> m_state;
};

}  // namespace platform
