#pragma once
// One minigame step on its own, for the kinds whose tests drag in exact pixels: the scripted
// devices (haptics recorded), the engine's standard systems (no pictures drawn) over a
// 720 x 1280 screen, and the step's bare scene: a camera ten units high (128 pixels a unit, so
// drags land on exact values), the pointer service reading an input surface under the
// panels, the step's panel, and a level that runs the step each frame. Header only: it needs
// the game, which only the minigame test programs link.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "content/Content.h"
#include "game/AMinigameManager.h"
#include "game/InputManager.h"
#include "game/SlideArea.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Screen.h"
#include "platform/device/RecordingHaptics.h"
#include "platform/render/Camera.h"
#include "platform/setup/DeviceServices.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWidgets.h"
#include "support/Finger.h"
#include "support/StepDriver.h"
#include "support/TestWorld.h"
#include "ui/AUIPanel.h"
#include "ui/TypeKey.h"

namespace support {

class StepFixture : public ::testing::Test {
 public:
  static constexpr int kWidth = 720;
  static constexpr int kHeight = 1280;
  static constexpr float kPixelsPerUnit = 128.0f;

 protected:
  StepFixture() : devices(platform::DeviceServices::Scripted()) {
    platform::Engine::Provide<platform::DeviceServices>(&devices);
    TestWorldOptions options;
    options.registerContent = content::RegisterAll;
    world = std::make_unique<TestWorld>(options);
    platform::EngineSetup::InstallStandardSystems(world->engine(), {});
    platform::Screen::SetSize(kWidth, kHeight);
  }
  ~StepFixture() override {
    world.reset();
    platform::Engine::Provide<platform::DeviceServices>(nullptr);
  }

  // The step's scene, with the panel that `buildPanel` makes on the canvas; the panel opens
  // when the step starts, as the case HUD opens it.
  void BuildScene(const std::function<Tarvel::UI::AUIPanel&(platform::Transform& canvas)>& buildPanel) {
    platform::GameObject& camera = platform::GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition({0.0f, 0.0f, -3.0f});
    camera.AddComponent<platform::Camera>().orthographicSize = 5.0f;
    // The case's pointer service reads the finger from an input surface under the panels.
    platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
    platform::GameObject& canvas = platform::GameObject::CreateWith<platform::RectTransform>("Canvas");
    canvas.AddComponent<platform::Canvas>();
    canvas.AddComponent<platform::GraphicRaycaster>();
    platform::RectTransform& surface = platform::UiWidgets::Stretched("SlideArea", canvas.transform());
    platform::GameObject::Create("InputManager").AddComponent<InputManager>().m_slideArea =
        surface.gameObject().AddComponent<SlideArea>();
    platform::Ref<Tarvel::UI::AUIPanel> panel(buildPanel(canvas.transform()));
    AMinigameManager::onInit->Add([panel](Tarvel::UI::TypeKey, int32_t) {
      if (panel) panel->gameObject().SetActive(true);
    });
    driver = &platform::GameObject::Create("Level").AddComponent<StepDriver>();
    AMinigameManager::onFinishedDelay->Add([this](bool win) { results.push_back(win); });
    finger = std::make_unique<Finger>(*world);
  }

  // Where a world point shows on the screen (pixels from the bottom-left corner).
  glm::vec2 ScreenOf(glm::vec2 point) const {
    return glm::vec2(kWidth / 2.0f, kHeight / 2.0f) + point * kPixelsPerUnit;
  }

  const std::vector<platform::HapticImpact>& Haptics() const {
    return static_cast<platform::RecordingHaptics&>(*devices.haptics).Played();
  }

  platform::DeviceServices devices;
  std::unique_ptr<TestWorld> world;
  std::unique_ptr<Finger> finger;
  StepDriver* driver = nullptr;
  // Results of the step, in the order their finish delays ran out.
  std::vector<bool> results;
};

}  // namespace support
