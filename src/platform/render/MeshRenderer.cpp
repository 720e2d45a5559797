#include "platform/render/MeshRenderer.h"

#include "platform/core/Transform.h"

namespace platform {

Bounds MeshRenderer::bounds() const { return PlaneBounds(transform().localToWorldMatrix(), quad); }

void MeshRenderer::Draw(RenderContext& context) {
  DrawQuadThroughMaterial(context, nullptr, quad, uv, Color::White(), transform().localToWorldMatrix());
}

}  // namespace platform
