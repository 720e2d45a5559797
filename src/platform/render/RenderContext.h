#pragma once
// What a renderer draws with: the device, the view it draws for (a camera, or the screen
// for overlay canvases) and a helper that takes textured, tinted triangles in world space
// through the view into the target's pixels. UVs are y up and colours straight alpha, as
// everywhere on the game's side; the helper turns them into the device's conventions.
#include <memory>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/PixelRect.h"
#include "platform/core/Rect.h"
#include "platform/render/MeshVertex.h"
#include "platform/render/RenderDevice.h"

namespace platform {

class Camera;
class Texture;

class RenderContext {
 public:
  // `viewProjection` takes the world into clip space; `viewport` is the part of the
  // target it lands on (pixels from the target's bottom-left, y up); `frame` is where the
  // target lies on the device's current target (the screen may be framed in a larger
  // window; a render texture is its own frame).
  RenderContext(std::shared_ptr<RenderDevice> device, const glm::mat4& viewProjection, const Rect& viewport,
                const PixelRect& frame, const Camera* camera);

  // The view of a camera onto its own target (the screen's frame, or its render texture).
  static RenderContext ForCamera(std::shared_ptr<RenderDevice> device, const Camera& camera);
  // The game's screen, world units being screen pixels from its bottom-left (overlay canvases).
  static RenderContext ForScreen(std::shared_ptr<RenderDevice> device);

  RenderDevice& device() const { return *m_device; }
  const std::shared_ptr<RenderDevice>& devicePtr() const { return m_device; }
  // The camera it draws for; none for the screen overlay.
  const Camera* camera() const { return m_camera; }
  const glm::mat4& viewProjection() const { return m_viewProjection; }
  const Rect& viewport() const { return m_viewport; }
  const PixelRect& frame() const { return m_frame; }

  // Where a world point lands on the target, in the device's pixels (y down).
  glm::vec2 ToTargetPixels(const glm::vec3& world) const;
  // How many target pixels one world unit spans at this point along the model's x axis.
  float PixelsPerUnit(const glm::mat4& model) const;

  // Corners land on whole pixels while set (the UI: neighbouring slices then share their
  // edges exactly, with no hairline cracks, and pictures at their own size copy one to
  // one); world renderers keep their fractions so that moving sprites glide smoothly.
  bool snapToPixels = false;

  // The device's copy of a texture (made on first use); none draws untextured.
  TextureId Resolve(Texture* texture) const;

  // Triangles of `vertices` (three indices each; three vertices each with no indices),
  // placed by `model` into the world. Triangles with a corner behind a perspective camera
  // are left out.
  void DrawTriangles(Texture* texture, std::span<const MeshVertex> vertices, std::span<const uint32_t> indices,
                     const glm::mat4& model = glm::mat4(1.0f), BlendMode blend = BlendMode::Blend);
  // A rectangle of the model's plane (x, y) showing the texture's UV window `uv`.
  void DrawRect(Texture* texture, const Rect& area, const Rect& uv, Color color,
                const glm::mat4& model = glm::mat4(1.0f), BlendMode blend = BlendMode::Blend);

 private:
  // A point of the viewport's space (y up) on the device's target (y down).
  glm::vec2 ToDevice(glm::vec2 up) const;

  std::shared_ptr<RenderDevice> m_device;
  glm::mat4 m_viewProjection;
  Rect m_viewport;
  PixelRect m_frame;
  const Camera* m_camera;
  std::vector<Vertex> m_vertices;
  std::vector<uint32_t> m_indices;
  std::vector<bool> m_behind;
};

}  // namespace platform
