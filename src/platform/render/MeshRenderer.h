#pragma once
// A flat quad in its object's plane showing its material's main texture (the mugshot
// strips, the weapon card, the liquid layers). The quad is a unit square around the
// object's origin unless content gives another; `uv` is the part of the texture it
// shows, before the material's own scale and offset.
#include "platform/core/Rect.h"
#include "platform/render/MaterialRenderer.h"

namespace platform {

class MeshRenderer : public MaterialRenderer {
 public:
  // set by content
  Rect quad{-0.5f, -0.5f, 1.0f, 1.0f};
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};

  Bounds bounds() const override;
  void Draw(RenderContext& context) override;
};

}  // namespace platform
