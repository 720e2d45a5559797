#pragma once
// A draw-body step built by the content, with its panel, started as the first step of a
// case in the minigame world; the finger reaches it through the case's pointer service.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/AudioMrg.h"
#include "content/minigames/draw/DrawStep.h"
#include "minigames/draw/DrawMinigameManager.h"
#include "minigames/draw/DrawMinigamePanel.h"
#include "platform/core/GameObject.h"
#include "support/MinigameTest.h"

namespace drawtest {

const glm::vec2 kScreenCentre{270.0f, 480.0f};

class DrawFixture : public support::MinigameTest {
 protected:
  // The step and its panel, not started yet.
  DrawMinigameManager& Build(const content::DrawStepParams& params = {}) {
    panel = &world().AddPanel(content::DrawStep::BuildPanel(world().canvas()));
    DrawMinigameManager::attachedUI = panel;
    draw = &content::DrawStep::Build(params, &world().levelRoot());
    return *draw;
  }
  void Begin() { world().StartCase({draw}); }
  DrawMinigameManager& Start(const content::DrawStepParams& params = {}) {
    Build(params);
    Begin();
    return *draw;
  }

  void Frames(int count) { world().world().Step(count); }
  void Seconds(double seconds) { world().world().StepSeconds(seconds); }
  // A finger put down (or lifted) and the frame in which the game first sees it.
  void Hold(glm::vec2 at = kScreenCentre) {
    world().finger().Down(at);
    Frames(1);
  }
  void Lift(glm::vec2 at = kScreenCentre) {
    world().finger().Up(at);
    Frames(1);
  }

  int drawn() const { return draw->currentPosition(); }
  int lineCount() const { return draw->m_line->positionCount(); }
  std::string percent() const { return panel->m_completion->text; }
  float fill() const { return panel->m_fill->fillAmount(); }
  bool chalkSound() const { return AudioMrg::instance()->IsPlaying("drawing"); }

  DrawMinigameManager* draw = nullptr;
  DrawMinigamePanel* panel = nullptr;
};

}  // namespace drawtest
