#pragma once
// A mugshot step on its own: the engine's standard systems (no pictures drawn), a camera ten
// units high over a 720 x 1280 screen (128 pixels a unit, so drags land on exact values),
// small stand-in pictures under every catalogue path, the mugshot's panel, and a driver that
// runs the step each frame as the level does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "app/AssetLookups.h"
#include "content/minigames/mugshot/MugshotPanelContent.h"
#include "content/minigames/mugshot/MugshotStep.h"
#include "game/FXManager.h"
#include "game/Level.h"
#include "minigames/mugshot/MugshotMinigameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "support/StepFixture.h"

namespace mugshottest {

class MugshotFixture : public support::StepFixture {
 protected:
  MugshotFixture() {
    RegisterPictures();
    BuildScene([this](platform::Transform& canvas) -> Tarvel::UI::AUIPanel& {
      panel = &content::MugshotPanelContent::Build(canvas);
      MugshotMinigameManager::attachedUI = panel;
      return *panel;
    });
  }

  // Builds the step (inactive, as a level holds it) from the record.
  MugshotMinigameManager& Build(const content::MugshotStepRecord& record) {
    mugshot = &content::MugshotStep::Build(nullptr, record);
    mugshot->gameObject().SetActive(false);
    driver->step = mugshot;
    return *mugshot;
  }
  // The level starts the step; the start-up block is still on.
  void Init(uint32_t seed = 1) {
    platform::Random::InitState(seed);
    mugshot->gameObject().SetActive(true);
    mugshot->Init(0);
    world->Step();
  }
  // Started and past its start-up block.
  void Start(uint32_t seed = 1) {
    Init(seed);
    world->StepSeconds(MugshotMinigameManager::kStartUpBlockSeconds + 0.05);
  }

  glm::vec2 StripPoint(int strip) const {
    const glm::vec3 centre = mugshot->StripCollider(strip)->bounds().center;
    return ScreenOf({centre.x, centre.y});
  }
  // A finger down on the strip, moved by `pixels` across `moves` frames, still held.
  void Hold(int strip, float pixels, int moves = 4) {
    const glm::vec2 from = StripPoint(strip);
    finger->Down(from);
    world->Step();
    for (int i = 1; i <= moves; ++i) {
      finger->MoveTo(from + glm::vec2(pixels * static_cast<float>(i) / static_cast<float>(moves), 0.0f));
      world->Step();
    }
    held = from + glm::vec2(pixels, 0.0f);
  }
  // Lifted, and the slide settled.
  void Lift() {
    finger->Up(held);
    world->Step();
    world->StepSeconds(MugshotMinigameManager::kSlideSeconds + 0.1);
  }
  void Swipe(int strip, float pixels, int moves = 4) {
    Hold(strip, pixels, moves);
    Lift();
  }
  // Swipes to the left until the strip shows the target.
  void Solve(int strip) {
    for (int i = 0; i < 10 && mugshot->CurrentSprite(strip) != mugshot->m_targetSprite; ++i) Swipe(strip, -200.0f);
  }

  MugshotMinigamePanel* panel = nullptr;
  MugshotMinigameManager* mugshot = nullptr;
  glm::vec2 held{0.0f};

 private:
  static void RegisterPictures() {
    auto add = [](const std::string& path) {
      auto sprite = platform::Sprite::FromTexture(std::make_shared<platform::Texture2D>(10, 10));
      sprite->name = path;
      platform::Resources::Register<platform::Sprite>(path, sprite);
    };
    for (int32_t i = 0; i < 59; ++i) {
      if (i < 45) add(AssetLookups::FaceSpritePath(i));
      add(AssetLookups::WeaponSpritePath(i));
      if (i < 10) {
        add(AssetLookups::DNASpritePath(i));
        add(AssetLookups::FingerPrintSpritePath(i));
      }
    }
  }
};

}  // namespace mugshottest
