#include "platform/render/Camera.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"

namespace platform {

Camera* Camera::main() {
  for (Camera* c : s_enabled.get()) {
    if (c->gameObject().CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return s_enabled.get(); }

void Camera::OnEnable() {
  auto& list = s_enabled.get();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() { std::erase(s_enabled.get(), this); }

glm::ivec2 Camera::targetSize() const {
  if (targetTexture) return {targetTexture->width(), targetTexture->height()};
  return {Screen::width(), Screen::height()};
}

Rect Camera::pixelRect() const {
  glm::vec2 size(targetSize());
  // The viewport never reaches outside its target.
  float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f);
  float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f);
  float x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
  float y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
  return Rect::MinMax(glm::vec2(x0, y0) * size, glm::vec2(x1, y1) * size);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

glm::vec2 Camera::HalfExtentAt(float distance) const {
  float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * distance;
  return {halfHeight * aspect(), halfHeight};
}

glm::vec3 Camera::ToViewport(glm::vec3 world) const {
  glm::vec3 p = glm::inverse(transform().rotation()) * (world - transform().position());
  glm::vec2 half = HalfExtentAt(p.z);
  glm::vec2 ndc(half.x != 0.0f ? p.x / half.x : 0.0f, half.y != 0.0f ? p.y / half.y : 0.0f);
  return {ndc * 0.5f + 0.5f, p.z};
}

glm::vec3 Camera::FromViewport(glm::vec3 viewport) const {
  glm::vec2 half = HalfExtentAt(viewport.z);
  glm::vec3 p((glm::vec2(viewport) * 2.0f - 1.0f) * half, viewport.z);
  return transform().position() + transform().rotation() * p;
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const { return ToViewport(world); }
glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const { return FromViewport(viewport); }

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
  Rect r = pixelRect();
  glm::vec2 v((r.width != 0.0f ? (screen.x - r.x) / r.width : 0.0f),
              (r.height != 0.0f ? (screen.y - r.y) / r.height : 0.0f));
  return {v, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
  Rect r = pixelRect();
  return {r.PointAt(glm::vec2(viewport)), viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const { return ViewportToScreenPoint(ToViewport(world)); }
glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const { return FromViewport(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
  glm::vec3 nearPoint = FromViewport({viewport, nearClipPlane});
  if (orthographic) return {nearPoint, transform().forward()};
  return {nearPoint, nearPoint - transform().position()};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  return ViewportPointToRay(glm::vec2(ScreenToViewportPoint({screen, 0.0f})));
}

glm::mat4 Camera::worldToCameraMatrix() const {
  glm::mat4 placement =
      glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(placement);
}

glm::mat4 Camera::projectionMatrix() const {
  if (orthographic) {
    glm::vec2 half = HalfExtentAt(1.0f);
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

void Camera::Render() {
  // With no drawing device there is nothing to draw into (tests of game logic).
  if (RenderSystem* system = Engine::Find<RenderSystem>()) system->RenderCamera(*this);
}

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
  if (buffer) m_commandBuffers.emplace_back(event, std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
  for (auto it = m_commandBuffers.begin(); it != m_commandBuffers.end(); ++it) {
    if (it->first == event && it->second == buffer) {
      m_commandBuffers.erase(it);
      return;
    }
  }
}

std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent event) const {
  std::vector<std::shared_ptr<CommandBuffer>> out;
  for (const auto& [e, buffer] : m_commandBuffers) {
    if (e == event) out.push_back(buffer);
  }
  return out;
}

}  // namespace platform
