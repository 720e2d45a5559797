#pragma once
// Find and collect steps built by the content, with their panels, started as the first step
// of a case in the minigame world; the game assets name four evidence photographs, as the
// game's do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationManager.h"
#include "content/minigames/find/CollectStep.h"
#include "content/minigames/find/FindStep.h"
#include "data/GameAssets.h"
#include "minigames/find/CollectAutoPlayer.h"
#include "minigames/find/CollectMinigameManager.h"
#include "minigames/find/CollectMinigamePanel.h"
#include "minigames/find/FindAutoPlayer.h"
#include "minigames/find/FindMinigameManager.h"
#include "minigames/find/FindMinigamePanel.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/MinigameTest.h"
#include "ui/AutoDestroy.h"

namespace findtest {

class FindFixture : public support::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    ApplicationManager::assets()->photoEvidencesRenderTexture = {"PhotoEvidence0", "PhotoEvidence1", "PhotoEvidence2",
                                                                 "PhotoEvidence3"};
  }

  void Step(int frames = 1) { world().world().Step(frames); }
  void StepSeconds(double seconds) { world().world().StepSeconds(seconds); }

  FindMinigameManager& StartFind(const content::FindStepParams& params = {}) {
    findPanel = &world().AddPanel(content::FindStep::BuildPanel(world().canvas()));
    FindMinigameManager::attachedUI = findPanel;
    find = &content::FindStep::Build(params, &world().levelRoot());
    world().StartCase({find});
    return *find;
  }

  CollectMinigameManager& StartCollect(const content::CollectStepParams& params = {}) {
    collectPanel = &world().AddPanel(content::CollectStep::BuildPanel(world().canvas()));
    CollectMinigameManager::attachedUI = collectPanel;
    collect = &content::CollectStep::Build(params, &world().levelRoot());
    world().StartCase({collect});
    return *collect;
  }

  template <class T>
  T& AddPlayer() {
    return platform::GameObject::Create("AutoPlayer").AddComponent<T>();
  }

  // The middle of a UI rectangle on the screen.
  static glm::vec2 Centre(const platform::Component& ui) {
    auto corners = static_cast<const platform::RectTransform&>(ui.transform()).GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  }
  glm::vec2 ScreenOf(const platform::Component& sceneObject) {
    return world().ScreenOf(sceneObject.transform().position());
  }
  glm::vec2 WeaponOnScreen(size_t i) { return Centre(*findPanel->m_weapons[i]); }
  // Lets the panel's blocks open, so that its buttons have their size.
  void WaitForOpening() { StepSeconds(1.0); }
  static size_t Effects() { return platform::FindObjectsOfType<AutoDestroy>().size(); }
  bool playing(const char* clip) { return AudioMrg::instance()->IsPlaying(clip); }

  FindMinigameManager* find = nullptr;
  FindMinigamePanel* findPanel = nullptr;
  CollectMinigameManager* collect = nullptr;
  CollectMinigamePanel* collectPanel = nullptr;
};

}  // namespace findtest
