#pragma once
// Scan and scan-suspect steps built by the content, with their panels, started as the
// first step of a case at the world's centre (the scanners read the cursor as world points).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/minigames/scan/ScanCulpritStep.h"
#include "content/minigames/scan/ScanStep.h"
#include "game/AutoPlayFinger.h"
#include "minigames/scan/ScanCulpritMinigameManager.h"
#include "minigames/scan/ScanCulpritMinigamePanel.h"
#include "minigames/scan/ScanMinigameManager.h"
#include "minigames/scan/ScanMinigamePanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/MinigameTest.h"

namespace scantest {

class ScanFixture : public support::MinigameTest {
 protected:
  // The scan step with its evidence at `evidence` and a prop (no evidence) at `prop`; the
  // scanner waits at the setting's start point.
  ScanMinigameManager& StartScan(ScanType type = ScanType::Fingerprint, glm::vec2 evidence = {1.0f, 1.5f},
                                 glm::vec2 prop = {-1.2f, -1.0f}) {
    world().settings().scanGPEScannerStartPos = kScannerStart;
    content::ScanStepParams params;
    params.scanType = type;
    params.evidencePosition = evidence;
    params.props = {{"props/flashlight", prop}};
    ScanMinigamePanel& panel = content::ScanStep::BuildPanel(world().canvas());
    ScanMinigameManager::attachedUI = &panel;
    scan = &content::ScanStep::Build(params, &world().levelRoot(), panel);
    world().StartCase({scan});
    return *scan;
  }

  ScanCulpritMinigameManager& StartScanSuspect(bool guiltyOnTheLeft) {
    content::ScanCulpritStepParams params;
    params.isLeftSuspect = guiltyOnTheLeft;
    ScanCulpritMinigameManager::attachedUI = &content::ScanCulpritStep::BuildPanel(world().canvas());
    suspect = &content::ScanCulpritStep::Build(params, &world().levelRoot());
    world().StartCase({suspect});
    return *suspect;
  }

  // The screen pixel whose cursor is this world point.
  static glm::vec2 Screen(glm::vec2 world) { return AutoPlayFinger::ScreenOf(world); }
  Scanner& scanner() { return *scan->m_scanner; }
  glm::vec3 scannerAt() { return scan->m_scanner->transform().position(); }
  platform::Text& percent() { return *scanner().m_progressionText; }
  float gaugeAlpha() { return scanner().m_progressionCG->alpha; }
  bool playing(const char* clip) { return AudioMrg::instance()->IsPlaying(clip); }
  // The middle of a UI rectangle on the screen.
  static glm::vec2 Centre(const platform::Component& ui) {
    auto corners = static_cast<const platform::RectTransform&>(ui.transform()).GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  }

  static constexpr glm::vec3 kScannerStart{0.0f, -3.0f, -1.0f};
  ScanMinigameManager* scan = nullptr;
  ScanCulpritMinigameManager* suspect = nullptr;
};

}  // namespace scantest
