#include "platform/MeshRenderer.h"

#include "platform/Transform.h"

namespace platform {

Bounds MeshRenderer::bounds() const { return PlaneBounds(transform().localToWorldMatrix(), quad); }

void MeshRenderer::Draw(RenderContext& context) {
  DrawQuadThroughMaterial(context, nullptr, quad, uv, Color::White(), transform().localToWorldMatrix());
}

}  // namespace platform
