#pragma once
// The metaballs effect: blobs (the objects carrying a MetaballsRegisterRenderer) are not
// drawn on screen but into an off-screen picture, published as the global texture
// "_MetaballRT", which the compositing material of this object's own renderer turns into
// merged liquid ("Metaballs/Composite": "_Color0".."_Color2" per channel, "_Alpha").
//
// The picture is drawn by a command buffer on the main camera, before its world: it clears
// the picture and draws every registered blob with its own material, in registration order.
// The buffer is recorded again only in the frame after the blobs changed, never every frame.
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Renderer.h"

namespace platform {

class Camera;
class Material;
class MaterialRenderer;
class RenderTexture;

class MetaballsRenderer : public Behaviour {
 public:
  static constexpr const char* kCommandBufferName = "Metaballs: draw particles to a render texture.";
  // The property id of the global texture "_MetaballRT", worked out once.
  static int METABALL_RT();

  // set by content
  int m_downsample = 1;  // divides the picture's size

  void Awake() override;
  // The picture is drawn only while the effect is on: its buffer rides on the camera meanwhile.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

  void AddRenderer(Renderer& renderer);
  void RemoveRenderer(Renderer& renderer);
  void SetColors(const std::array<Color, 3>& colors);
  void SetAlpha(float alpha);
  float alpha();
  // Records the drawing of the registered blobs into the picture.
  void FillCommandBuffer();

  const std::shared_ptr<RenderTexture>& metaballRT() const { return m_metaballRT; }
  const std::shared_ptr<CommandBuffer>& command() const { return m_command; }
  size_t rendererCount() const { return m_renderers ? m_renderers->size() : 0; }
  // How many times the command buffer was recorded since creation.
  int commandBufferFills() const { return m_fills; }

 private:
  // The compositing material: that of this object's own renderer, fetched when first needed.
  Material* material();

  Ref<Camera> m_camera;
  std::shared_ptr<CommandBuffer> m_command;
  std::shared_ptr<RenderTexture> m_metaballRT;
  std::unique_ptr<std::vector<Ref<Renderer>>> m_renderers;  // made by the first registration
  bool m_updateCommandBuffer = false;
  Material* m_material = nullptr;
  int m_fills = 0;
};

}  // namespace platform
