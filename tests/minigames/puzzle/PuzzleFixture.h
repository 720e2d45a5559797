#pragma once
// A puzzle step built by the content, with its panel, started as the first step of a case at
// the world's centre (the pieces are picked at the cursor taken as a world point), and a
// finger that presses, carries and lets go in world units.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "content/minigames/puzzle/PuzzleStep.h"
#include "game/AutoPlayFinger.h"
#include "minigames/puzzle/PuzzleMinigameManager.h"
#include "minigames/puzzle/PuzzleMinigamePanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "support/MinigameTest.h"

namespace puzzletest {

class PuzzleFixture : public support::MinigameTest {
 protected:
  PuzzleMinigameManager& Start(const content::PuzzleStepParams& params = {}) {
    panel = &world().AddPanel(content::PuzzleStep::BuildPanel(world().canvas()));
    PuzzleMinigameManager::attachedUI = panel;
    puzzle = &content::PuzzleStep::Build(params, &world().levelRoot());
    world().StartCase({puzzle});
    return *puzzle;
  }

  // Piece `index` of the content, snapped or loose.
  platform::Transform& Piece(int index) {
    const std::string n = std::to_string(index);
    return platform::GameObject::Find("Level/PuzzleMinigame/Place" + n + "/Piece" + n)->transform();
  }
  static glm::vec2 XY(const glm::vec3& v) { return {v.x, v.y}; }
  static glm::vec2 Screen(glm::vec2 world) { return AutoPlayFinger::ScreenOf(world); }

  // The finger down at a world point, a frame for the step to see it.
  void Press(glm::vec2 at) {
    world().finger().Down(Screen(at));
    world().world().Step();
    m_at = at;
  }
  // Moved to a world point over a few frames, still down.
  void MoveTo(glm::vec2 to, int moves = 4) {
    const glm::vec2 from = m_at;
    for (int i = 1; i <= moves; ++i) {
      world().finger().MoveTo(Screen(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves))));
      world().world().Step();
    }
    m_at = to;
  }
  // Lifted, a frame for the step to see it.
  void Lift() {
    world().finger().Up(Screen(m_at));
    world().world().Step();
  }
  void Carry(glm::vec2 from, glm::vec2 to) {
    Press(from);
    MoveTo(to);
    Lift();
  }

  PuzzleMinigameManager* puzzle = nullptr;
  PuzzleMinigamePanel* panel = nullptr;

 private:
  glm::vec2 m_at{0.0f};
};

}  // namespace puzzletest
