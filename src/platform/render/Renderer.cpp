#include "platform/render/Renderer.h"

#include "platform/core/Transform.h"

namespace platform {

Bounds Renderer::bounds() const { return {transform().position(), glm::vec3(0.0f)}; }

}  // namespace platform
