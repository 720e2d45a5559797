#include "platform/Renderer.h"

#include "platform/Transform.h"

namespace platform {

Bounds Renderer::bounds() const { return {transform().position(), glm::vec3(0.0f)}; }

}  // namespace platform
