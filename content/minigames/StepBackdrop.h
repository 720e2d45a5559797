#pragma once
// The picture behind a step's screen, in the world under the step's object, so that the game
// camera draws it beneath the whole canvas: the case HUD's buttons stay in sight and in reach
// over it, as they do over every step. Backgrounds are 540 x 960 pictures at 100 pixels a
// unit and the camera shows 96 pixels a unit, so one picture pixel falls on one window pixel
// and the picture fills the window.
#include <string>

namespace platform {
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace content {

class StepBackdrop {
 public:
  static constexpr float kScale = 100.0f / 96.0f;
  static constexpr int kOrder = -20;  // under everything else of the step

  static platform::SpriteRenderer& Build(platform::Transform& step, const std::string& picture);
};

}  // namespace content
