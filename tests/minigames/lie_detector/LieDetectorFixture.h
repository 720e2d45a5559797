#pragma once
// A lie detector step built by the content, with its panel, started as the first step of a
// case; the clock runs in small even frames so the traces' rhythms can be read to the frame.
#include <gtest/gtest.h>

#include <memory>

#include "content/minigames/lie_detector/LieDetectorStep.h"
#include "minigames/lie_detector/LieDetectorBehaviour.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigameManager.h"
#include "minigames/lie_detector/LieDetectorCulpritMinigamePanel.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "support/MinigameTest.h"

namespace lietest {

class LieDetectorFixture : public support::MinigameTest {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  LieDetectorCulpritMinigameManager& Start(bool guiltyOnTheLeft) {
    content::LieDetectorStepParams params;
    params.isLeftSuspect = guiltyOnTheLeft;
    LieDetectorCulpritMinigameManager::attachedUI =
        &world().AddPanel(content::LieDetectorStep::BuildPanel(world().canvas()));
    step = &content::LieDetectorStep::Build(params, &world().levelRoot());
    world().StartCase({step});
    return *step;
  }

  void Run(int frames) { world().world().Step(frames, kFrame); }
  // Game seconds since the step started (the case starts on the world's clock at once).
  double Now() const { return platform::Time::State().time - m_start; }
  void MarkStart() { m_start = platform::Time::State().time; }

  LieDetectorCulpritMinigamePanel& panel() { return *LieDetectorCulpritMinigameManager::attachedUI->get(); }
  LieDetectorBehaviour& detector(int i) { return *step->m_detectors[static_cast<size_t>(i)]; }
  platform::ParticleSystem& trace(int i) { return *detector(i).m_particleSystem; }
  bool red(int i) { return trace(i).main().startColor.color() == LieDetectorBehaviour::kRed; }
  bool green(int i) { return trace(i).main().startColor.color() == LieDetectorBehaviour::kGreen; }
  float amplitude(int i) { return trace(i).shape().scale.x; }

  // The middle of a suspect's button on the screen.
  glm::vec2 Button(bool first) {
    auto& button = first ? *panel().m_firstSuspectButton : *panel().m_secondSuspectButton;
    auto corners = static_cast<const platform::RectTransform&>(button.transform()).GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  }
  bool playing(const char* clip) { return AudioMrg::instance()->IsPlaying(clip); }

  LieDetectorCulpritMinigameManager* step = nullptr;

 private:
  double m_start = 0.0;
};

}  // namespace lietest
