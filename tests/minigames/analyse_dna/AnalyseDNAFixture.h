#pragma once
// An analyse DNA step built by the content with its panel, started as the first step of a
// case, and a finger that presses the panel's buttons.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/minigames/analyse_dna/AnalyseDNAPanelContent.h"
#include "content/minigames/analyse_dna/AnalyseDNAStep.h"
#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"
#include "minigames/analyse_dna/AnalyseDNAMinigamePanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/RectTransform.h"
#include "support/MinigameTest.h"

namespace dnatest {

class AnalyseDNAFixture : public support::MinigameTest {
 protected:
  void SetUp() override {
    m_panel = nullptr;
    dna = nullptr;
    MinigameTest::SetUp();
    platform::Random::InitState(1234);
  }

  // The panel of the case's analyse DNA steps (one for all of them, as in the main scene).
  AnalyseDNAMinigamePanel& Panel() {
    if (!m_panel) {
      m_panel = &content::AnalyseDNAPanelContent::Build(world().canvas());
      world().AddPanel(*m_panel);
      AnalyseDNAMinigameManager::attachedUI = m_panel;
    }
    return *m_panel;
  }
  // A step built under the level, not started.
  AnalyseDNAMinigameManager& BuildStep(const content::AnalyseDNAStepRecord& record = {}) {
    Panel();
    return content::AnalyseDNAStep::Build(&world().levelRoot(), record);
  }
  // The step started as a one-step case.
  AnalyseDNAMinigameManager& StartDNA(const content::AnalyseDNAStepRecord& record = {}) {
    dna = &BuildStep(record);
    world().StartCase({dna});
    return *dna;
  }

  void Step(int frames = 1) { world().world().Step(frames); }
  void Seconds(double seconds) { world().world().StepSeconds(seconds); }

  // The middle of a UI rectangle on the screen.
  static glm::vec2 Centre(const platform::Component& ui) {
    auto corners = static_cast<const platform::RectTransform&>(ui.transform()).GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  }
  // A tap on liquid `index`'s button (two frames).
  void Press(int index) { world().finger().Tap(Centre(*Panel().m_colorsButtons[static_cast<size_t>(index)])); }
  void PressRetry() { world().finger().Tap(Centre(*Panel().m_retryButton)); }
  // `drops` presses of liquid `index`, each after the dropper is ready again, then the
  // drops' fall.
  void Pour(int index, int drops) {
    for (int i = 0; i < drops; ++i) {
      Press(index);
      Step(5);
    }
    Seconds(0.4);
  }

  int liveDrops() const { return dna->m_spawnerTransform->childCount(); }
  float target(int i) const { return dna->targetLiquidHeights()[static_cast<size_t>(i)]; }
  float shown(int i) const { return dna->liquidHeights()[static_cast<size_t>(i)]; }
  LiquidBar& mark(int i) const { return *dna->m_steps[static_cast<size_t>(i)]; }
  float layerHeight(int i) const {
    return dna->m_liquidRenderers[static_cast<size_t>(i)]->material().GetFloat("_LiquidHeight");
  }

  AnalyseDNAMinigameManager* dna = nullptr;

 private:
  AnalyseDNAMinigamePanel* m_panel = nullptr;
};

}  // namespace dnatest
