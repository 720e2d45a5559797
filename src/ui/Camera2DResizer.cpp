#include "ui/Camera2DResizer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"

namespace {
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)); }
}  // namespace

void Camera2DResizer::SetOrtographicSize(float size) {
  targetOrthographicSize = size;
  ortographicSizeChanged = true;
}

void Camera2DResizer::Awake() {
  camera = GetComponent<platform::Camera>();
  Refit();
}

void Camera2DResizer::Update() {
  if (glm::vec2(platform::Screen::size()) != screenSize || inAnimation || ortographicSizeChanged) Refit();
}

void Camera2DResizer::Refit() {
  ortographicSizeChanged = false;
  screenSize = glm::vec2(platform::Screen::size());
  if (screenSize.y == 0.0f || !camera) return;

  camera->rect = platform::Rect(0.0f, 0.0f, 1.0f, 1.0f);
  camera->orthographicSize = targetOrthographicSize;
  const float current = screenSize.x / screenSize.y;
  const float target = targetAspectRatio.x / targetAspectRatio.y;
  if (Approximately(current, target)) return;

  if (current <= target) {
    // Narrower: the design's width is what must fit.
    const float r = current / target;
    if (narrowResizeMode == ResizeMode::Zoom) camera->orthographicSize = targetOrthographicSize / r;
    if (narrowResizeMode == ResizeMode::Crop) camera->rect = platform::Rect(0.0f, (1.0f - r) / 2.0f, 1.0f, r);
  } else {
    const float r = target / current;
    if (largestResizeMode == ResizeMode::Zoom) camera->orthographicSize = targetOrthographicSize * r;
    if (largestResizeMode == ResizeMode::Crop) camera->rect = platform::Rect((1.0f - r) / 2.0f, 0.0f, r, 1.0f);
  }
}
