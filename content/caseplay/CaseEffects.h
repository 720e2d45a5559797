#pragma once
// The screen fader and the four transitions between minigames, as the case's effects
// manager plays them: a curtain of ink over the whole screen that covers in 0.3 s and
// uncovers in 0.3 s, and over it a card that pops in with what the last step found (a
// clue, the weapon, the evidence, or the clue turning into the suspect) and fades away.
// Each clip ends by calling the effects manager's callback.
#include <string>

namespace platform {
class Camera;
class RectTransform;
}  // namespace platform

class FXManager;

namespace content {

class CaseEffects {
 public:
  static constexpr float kFadeTime = 0.3f;
  static constexpr float kEffectTime = 1.6f;

  // The effects manager on its own object, its fader and effect cards under `overlay` (a
  // layer over every screen), and the game camera's animator and fitter.
  static FXManager& Build(platform::RectTransform& overlay, platform::Camera& camera);
};

}  // namespace content
