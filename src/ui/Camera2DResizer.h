#pragma once
// Keeps a 2D camera framing the design on any screen shape: on a screen wider or narrower
// than the design aspect it zooms, crops to bands, or leaves the view as it is, each side
// of the design aspect by its own mode. It refits whenever the screen changes size, every
// frame while an animation drives it, and once after a new target size (a case effect or
// the police station zooming).
#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

class Camera2DResizer : public platform::Behaviour {
 public:
  enum class ResizeMode { None = 0, Crop = 1, Zoom = 2 };

  // set by content
  float targetOrthographicSize = 5.0f;              // the half-height that frames the design
  glm::vec2 targetAspectRatio{1080.0f, 1920.0f};    // width, height of the design aspect
  ResizeMode largestResizeMode = ResizeMode::None;  // screens wider than the design
  ResizeMode narrowResizeMode = ResizeMode::None;   // screens narrower or equal
  bool inAnimation = false;                         // refit every frame while set

  // The next frame refits with this target size.
  void SetOrtographicSize(float size);
  float GetOrtographicSize() const { return targetOrthographicSize; }

  void Awake() override;
  void Update() override;

 private:
  void Refit();

  platform::Ref<platform::Camera> camera;
  glm::vec2 screenSize{0.0f};
  bool ortographicSizeChanged = false;
};
