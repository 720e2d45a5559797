#pragma once
// Sizes the canvas on its object for the screen it covers. The game's screens are laid
// out for a 1080 x 1920 design: with ScaleWithScreenSize the canvas keeps that size in
// proportion, matching the screen's width, its height or a blend of the two (in log
// space, so halving one side and doubling the other cancel out).
#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"

namespace platform {

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  // set by content
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0 matches the width, 1 the height.
  float matchWidthOrHeight = 0.0f;
  // The scale of ConstantPixelSize.
  float scaleFactor = 1.0f;
  float referencePixelsPerUnit = 100.0f;

  // Screen pixels per canvas unit for a canvas covering an area of this many pixels.
  float ScaleFor(glm::vec2 pixelSize) const;
};

}  // namespace platform
