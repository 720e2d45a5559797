#pragma once
// A view of the world: orthographic (half-height `orthographicSize` in world units) or
// perspective (vertical field of view in degrees), looking down its transform's forward
// axis (+z) with +y up. It draws into the screen, or into its target texture, within
// its viewport `rect` (0..1 of the target, from the bottom-left).
//
// Screen points are pixels of the target from the bottom-left corner, y up; their z is
// the distance in front of the camera in world units. Viewport points are 0..1 across
// the camera's own rectangle.
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ray.h"
#include "platform/core/Rect.h"
#include "platform/core/StaticState.h"
#include "platform/render/CommandBuffer.h"

namespace platform {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Behaviour {
 public:
  // set by content
  bool orthographic = true;
  float orthographicSize = 5.0f;
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor = Color::Black();
  LayerMask cullingMask = LayerMask::kAllLayers;
  std::shared_ptr<RenderTexture> targetTexture;

  // The first enabled camera tagged "MainCamera", or none.
  static Camera* main();
  // Every enabled camera, in the order they were enabled.
  static std::vector<Camera*> allCameras();

  // The size of what it draws into: its target texture, or the screen.
  glm::ivec2 targetSize() const;
  // Its viewport in target pixels.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
  glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
  Ray ScreenPointToRay(glm::vec2 screen) const;
  Ray ViewportPointToRay(glm::vec2 viewport) const;

  // World to the camera's view space (x right, y up, looking down -z), and view space to
  // clip space; together they take the world into the viewport.
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;

  // Draws one frame of this camera now, into its target (enabled or not).
  void Render();

  // Extra drawing the camera runs at a point of its frame (after its clear, before its
  // world), as the liquid effects need.
  void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
  void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
  std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent event) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // A point of the camera's space (x right, y up, z = distance in front) and back.
  glm::vec3 ToViewport(glm::vec3 world) const;
  glm::vec3 FromViewport(glm::vec3 viewport) const;
  glm::vec2 HalfExtentAt(float distance) const;

  static inline Static<std::vector<Camera*>> s_enabled{};
  std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>> m_commandBuffers;
};

}  // namespace platform
