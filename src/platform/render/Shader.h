#pragma once
// How a material's renderer reaches the target. The plain shader tints the renderer's
// triangles by the material's colour and draws them with its texture; the game's effects
// are shaders of their own that work on the CPU or on the geometry (a liquid filled to a
// height, the merged liquid of the metaballs, the darkened screen with a hole of the
// guide). Each is found by its name; a material made for it starts with its properties.
//
// Property names are turned into small numbers once (PropertyToID), and textures can be
// published under a name for every shader to read (SetGlobalTexture); the published
// textures are game state and are dropped when the engine goes.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/MeshVertex.h"

namespace platform {

class Material;
class RenderContext;
class Texture;

class Shader {
 public:
  // What a shader keeps for one material between frames (a picture it computed).
  class State {
   public:
    virtual ~State() = default;
  };

  explicit Shader(std::string name) : m_name(std::move(name)) {}
  virtual ~Shader() = default;
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  const std::string& name() const { return m_name; }

  // The built-in shader of that name; the plain one (and a log line) for a name it does not know.
  static std::shared_ptr<const Shader> Find(std::string_view name);
  // "Sprites/Default": texture times vertex colour times the material's colour.
  static std::shared_ptr<const Shader> Default();

  static int PropertyToID(std::string_view name);
  static const std::string& PropertyName(int id);

  static void SetGlobalTexture(int id, std::shared_ptr<Texture> texture);
  static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture);
  static std::shared_ptr<Texture> GetGlobalTexture(int id);
  static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name);

  // Gives a new material the properties this shader reads, at their defaults.
  virtual void InitProperties(Material& material) const;
  // Draws an object's triangles (object space, placed by `model`) with `texture`, or the
  // material's main texture when none is given.
  virtual void Draw(RenderContext& context, const Material& material, Texture* texture,
                    std::span<const MeshVertex> vertices, std::span<const uint32_t> indices,
                    const glm::mat4& model) const;

 protected:
  // The plain drawing: vertex colours times the material's colour, its blend mode.
  static void DrawTinted(RenderContext& context, const Material& material, Texture* texture,
                         std::span<const MeshVertex> vertices, std::span<const uint32_t> indices,
                         const glm::mat4& model);

 private:
  std::string m_name;
};

}  // namespace platform
