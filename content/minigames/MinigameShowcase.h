#pragma once
// A scene holding one minigame step on its own, as a case would play it: the game camera,
// a canvas with the step's panel over the pointer service's input surface, and a one-step case started as soon as the
// scene is up. Each kind's showcase scene (run with `detective --scene <name>`) builds its step and panel through it
// and adds the built-in player, so a headless run shows the kind being played.
#include <functional>

#include "game/AMinigameManager.h"
#include "game/Level.h"
#include "platform/core/Transform.h"
#include "ui/AUIPanel.h"

namespace content {

class MinigameShowcase {
 public:
  using StepBuilder = std::function<AMinigameManager&(platform::Transform& level)>;
  using PanelBuilder = std::function<Tarvel::UI::AUIPanel&(platform::Transform& canvas)>;

  // Builds the scene; the case starts in its first frame. Answers the case.
  static Level& Build(const StepBuilder& step, const PanelBuilder& panel);
};

}  // namespace content
