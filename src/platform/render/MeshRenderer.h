#pragma once
// A flat quad in its object's plane showing its material's main texture (the mugshot
// strips, the weapon card, the liquid layers). The quad is a unit square around the
// object's origin unless content gives another; `uv` is the part of the texture it
// shows, before the material's own scale and offset. A quad's face is the side its
// object's forward points away from (towards a camera in front of it); a one-sided quad
// is not drawn when the camera sees its back, as a card turned away shows nothing.
#include "platform/core/Rect.h"
#include "platform/render/MaterialRenderer.h"

namespace platform {

class Camera;

class MeshRenderer : public MaterialRenderer {
 public:
  // set by content
  Rect quad{-0.5f, -0.5f, 1.0f, 1.0f};
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
  bool oneSided = false;

  Bounds bounds() const override;
  void Draw(RenderContext& context) override;

  // Whether the camera (none: the screen, looking forward) sees the quad's back.
  bool ShowsBackTo(const Camera* camera) const;
};

}  // namespace platform
