#include "minigames/scan/ScanPointer.h"

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

std::optional<glm::vec2> ScanPointer::ScreenOf(const glm::vec3& world) {
  platform::Camera* camera = platform::Camera::main();
  if (!camera || platform::Screen::height() <= 0) return std::nullopt;
  const float pixelsPerUnit = static_cast<float>(platform::Screen::height()) / (2.0f * camera->orthographicSize);
  return glm::vec2(platform::Screen::size()) * 0.5f + glm::vec2(world) * pixelsPerUnit;
}
