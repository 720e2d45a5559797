#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace platform {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec3& worldPoint) {
  // The overlay is looked at straight down +z from in front of everything.
  Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray(glm::vec3(screenPoint, 0.0f), glm::vec3(0, 0, 1));
  glm::vec3 normal = rect.rotation() * glm::vec3(0, 0, 1);
  float facing = glm::dot(ray.direction, normal);
  if (std::abs(facing) < 1e-6f) return false;
  float distance = glm::dot(rect.position() - ray.origin, normal) / facing;
  if (camera && distance < 0.0f) return false;  // behind the camera
  worldPoint = ray.GetPoint(distance);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec2& localPoint) {
  glm::vec3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = glm::vec2(rect.InverseTransformPoint(world));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                                        const Camera* camera) {
  glm::vec2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, glm::vec3 worldPoint) {
  return camera ? glm::vec2(camera->WorldToScreenPoint(worldPoint)) : glm::vec2(worldPoint);
}

}  // namespace platform
