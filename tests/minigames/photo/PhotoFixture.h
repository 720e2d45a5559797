#pragma once
// A photo step in a booted game (so the game assets name the evidence photographs): the
// engine's standard systems, a camera ten units high over a 720 x 1280 screen (128 pixels
// a unit), the photo panel, and a driver that runs the step each frame as the level does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/ApplicationManager.h"
#include "content/minigames/photo/PhotoPanelContent.h"
#include "content/minigames/photo/PhotoStep.h"
#include "game/FXManager.h"
#include "game/Level.h"
#include "minigames/photo/PhotoMinigameManager.h"
#include "minigames/photo/ScanCamera.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/StepFixture.h"

namespace phototest {

class PhotoFixture : public support::StepFixture {
 protected:
  PhotoFixture() {
    world->engine().LoadSceneNow(0);
    world->StepUntil([] { return ApplicationManager::currentScene() == "MainScene"; }, 100, 0.0);
    // The main panel hands out the scene's panels when it starts; ours is set after that. The
    // hub's screens keep out of the way of the step's finger, as they do behind a case.
    world->StepUntil([] { return PhotoMinigameManager::attachedUI->get() != nullptr; }, 100);
    platform::GameObject::Find("Canvas/Panels/MainPanel")->SetActive(false);
    BuildScene([this](platform::Transform& canvas) -> Tarvel::UI::AUIPanel& {
      panel = &content::PhotoPanelContent::Build(canvas, 3);
      PhotoMinigameManager::attachedUI = panel;
      return *panel;
    });
  }

  // Three evidences whose photographs go into textures in another order than the list's.
  static content::PhotoStepRecord ThreeEvidences() {
    content::PhotoStepRecord record;
    record.evidences = {
        {"clues/footprint", {-1.5f, 2.0f}, 2}, {"clues/glove", {1.5f, 0.5f}, 0}, {"clues/bullet", {0.0f, -2.0f}, 1}};
    return record;
  }

  PhotoMinigameManager& Build(const content::PhotoStepRecord& record) {
    photo = &content::PhotoStep::Build(nullptr, record);
    photo->gameObject().SetActive(false);
    driver->step = photo;
    return *photo;
  }
  void Start() {
    photo->Init(0);
    world->Step();
  }

  PhotoEvidence& Evidence(size_t i) const { return *photo->m_evidences[i]; }
  ScanCamera& Viewfinder() const { return *photo->m_scanCameraTransform->GetComponent<ScanCamera>(); }
  glm::vec3 ViewfinderAt() const { return photo->m_scanCameraTransform->position(); }

  using StepFixture::ScreenOf;
  glm::vec2 ScreenOf(const PhotoEvidence& evidence) const {
    const glm::vec3 at = evidence.transform().position();
    return ScreenOf(glm::vec2(at.x, at.y));
  }
  // The finger drags the viewfinder from where it is to `to` over a few frames, and stays down.
  void DragTo(glm::vec2 to, int moves = 5) {
    const glm::vec3 at = ViewfinderAt();
    const glm::vec2 from = ScreenOf(glm::vec2(at.x, at.y));
    if (!m_down) {
      finger->Down(from);
      world->Step();
      m_down = true;
    }
    for (int i = 1; i <= moves; ++i) {
      finger->MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
      world->Step();
    }
    m_last = to;
  }
  void Lift() {
    finger->Up(m_last);
    world->Step();
    m_down = false;
  }
  // Onto the evidence, lifted, and held still until its picture is taken.
  void Photograph(const PhotoEvidence& evidence) {
    DragTo(ScreenOf(evidence));
    Lift();
    world->StepUntil([&] { return evidence.alreadyTaken; }, 120);
  }

  PhotoMinigamePanel* panel = nullptr;
  PhotoMinigameManager* photo = nullptr;

 private:
  bool m_down = false;
  glm::vec2 m_last{0.0f};
};

}  // namespace phototest
