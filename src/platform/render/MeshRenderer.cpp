#include "platform/render/MeshRenderer.h"

#include <glm/geometric.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"

namespace platform {

Bounds MeshRenderer::bounds() const { return PlaneBounds(transform().localToWorldMatrix(), quad); }

void MeshRenderer::Draw(RenderContext& context) {
  if (oneSided && ShowsBackTo(context.camera())) return;
  DrawQuadThroughMaterial(context, nullptr, quad, uv, Color::White(), transform().localToWorldMatrix());
}

bool MeshRenderer::ShowsBackTo(const Camera* camera) const {
  const glm::vec3 face = transform().TransformDirection(glm::vec3(0.0f, 0.0f, -1.0f));
  glm::vec3 toCamera(0.0f, 0.0f, -1.0f);
  if (camera && camera->orthographic) {
    toCamera = -camera->transform().forward();
  } else if (camera) {
    toCamera = camera->transform().position() - transform().position();
  }
  return glm::dot(face, toCamera) <= 0.0f;
}

}  // namespace platform
