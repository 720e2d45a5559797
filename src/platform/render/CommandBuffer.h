#pragma once
// A recorded list of drawing steps run for a camera's view: point the drawing at a
// render texture, clear it, draw given renderers with their own materials (whether or
// not they are enabled, so objects that only feed an effect can be switched off). The
// metaballs draw their blobs into their off-screen picture this way. Renderers that are
// gone by the time it runs are skipped.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"

namespace platform {

class Camera;
class RenderTexture;

// Where in a camera's frame a command buffer runs.
enum class CameraEvent { BeforeForwardOpaque };

class CommandBuffer {
 public:
  std::string name;

  void Clear() { m_commands.clear(); }
  // Draws from here on go into `target`; none returns to the camera's own target.
  void SetRenderTarget(std::shared_ptr<RenderTexture> target);
  // Clears the current target's colour to `color` when `clearColor` (there is no depth to clear).
  void ClearRenderTarget(bool clearDepth, bool clearColor, Color color);
  void DrawRenderer(Renderer& renderer);

  int commandCount() const { return static_cast<int>(m_commands.size()); }

  // Runs the steps for `camera`'s view on `device`; afterwards the device draws where it
  // did before, with the clip rectangle it had.
  void Execute(const std::shared_ptr<RenderDevice>& device, const Camera& camera) const;

 private:
  struct SetTarget {
    std::shared_ptr<RenderTexture> target;
  };
  struct ClearTarget {
    bool color;
    Color value;
  };
  struct DrawOne {
    Ref<Renderer> renderer;
  };
  std::vector<std::variant<SetTarget, ClearTarget, DrawOne>> m_commands;
};

}  // namespace platform
