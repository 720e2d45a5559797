#pragma once
// A rotate step built by the content, with its panel, started as the first step of a case,
// and a finger that drags by exact amounts of the pointer service's units in one frame.
#include <gtest/gtest.h>

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "content/minigames/rotate/RotateStep.h"
#include "game/AutoPlayFinger.h"
#include "minigames/rotate/RotateMinigameManager.h"
#include "minigames/rotate/RotateMinigamePanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "support/MinigameTest.h"

namespace rotatetest {

class RotateFixture : public support::MinigameTest {
 protected:
  // Started, and a frame on so that the step has started.
  RotateMinigameManager& Start(const content::RotateStepParams& params = {}) {
    panel = &world().AddPanel(content::RotateStep::BuildPanel(world().canvas()));
    RotateMinigameManager::attachedUI = panel;
    rotate = &content::RotateStep::Build(params, &world().levelRoot(), *panel);
    world().StartCase({rotate});
    world().world().Step();
    return *rotate;
  }

  platform::Transform& glass() { return *rotate->m_Pivot->transform().GetChild(0); }
  platform::Transform& pivot() { return rotate->m_Pivot->transform(); }

  // The finger down left of the middle, a frame for the step to see it.
  void Press() {
    m_at = {-1.5f, -1.0f};
    world().finger().Down(AutoPlayFinger::ScreenOf(m_at));
    world().world().Step();
  }
  // One frame's drag by `units` of the pointer service, the finger still down.
  void DragBy(glm::vec2 units) {
    m_at += units;
    world().finger().MoveTo(AutoPlayFinger::ScreenOf(m_at));
    world().world().Step();
  }
  void Lift() {
    world().finger().Up(AutoPlayFinger::ScreenOf(m_at));
    world().world().Step();
  }
  // Pointer units that turn the glass by `degrees` at the step's rate.
  float UnitsFor(float degrees) const { return degrees / rotate->m_speedMultiplier; }

  RotateMinigameManager* rotate = nullptr;
  RotateMinigamePanel* panel = nullptr;

 private:
  glm::vec2 m_at{0.0f};
};

}  // namespace rotatetest
