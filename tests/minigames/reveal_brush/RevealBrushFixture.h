#pragma once
// A reveal brush step built by the content, with its panel, started as the first step of a
// case. Frames last a quarter of a second, so the 1.75 s of brushing is exactly seven
// frames. The brush's tip is put at the middle of the brush (no wobble), so a finger at the
// screen's centre puts the tip exactly on the world's origin.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/minigames/reveal_brush/RevealBrushStep.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"
#include "platform/core/GameObject.h"
#include "support/MinigameTest.h"

namespace revealbrushtest {

constexpr double kFrame = 0.25;
const glm::vec2 kScreenCentre{270.0f, 480.0f};

class RevealBrushFixture : public support::MinigameTest {
 protected:
  // Builds the step with traces at these points (world units from the origin) and starts it.
  RevealBrushMinigameManager& Start(std::vector<glm::vec2> traces, BrushType type = BrushType::Fingerprint) {
    content::RevealBrushStepParams params;
    params.brushType = type;
    params.traces.clear();
    for (glm::vec2 at : traces) params.traces.push_back({"fingerprint_01", at});
    RevealBrushMinigameManager::attachedUI = &content::RevealBrushStep::BuildPanel(world().canvas());
    manager = &content::RevealBrushStep::Build(params, &world().levelRoot(), {0.0f, 0.0f});
    manager->m_brushDetectionTfm = manager->m_brushContainer;
    world().StartCase({manager});
    return *manager;
  }

  void Frames(int count) { world().world().Step(count, kFrame); }
  const Fingerprint& trace(size_t index) const { return manager->fingerprints().at(index); }
  float alpha(size_t index) const { return trace(index).spriteRenderer->color.a; }
  glm::vec3 brush() const { return manager->m_brushContainer->position(); }
  bool powderSmall() const { return manager->m_powderSmall->isEmitting(); }
  bool powderBig() const { return manager->m_powderBig->isEmitting(); }
  bool brushingSound() const { return AudioMrg::instance()->IsPlaying("brushing"); }

  RevealBrushMinigameManager* manager = nullptr;
};

}  // namespace revealbrushtest
