#pragma once
// A case cut down to what one minigame step needs, for the minigame kinds' tests: the
// scripted devices (haptics recorded), silent audio with the game's clips, the application
// manager and its player data, the main camera, the screen fader, the pointer service over an input surface covering
// the screen, and a level that runs the steps it is given. The player's finger reaches the step through the input
// system, as on the phone. Header only: it needs the game, which only the minigame test programs link.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/ApplicationManager.h"
#include "audio/AudioMrg.h"
#include "content/Content.h"
#include "data/GameConfig.h"
#include "data/GameDatas.h"
#include "game/AMinigameManager.h"
#include "game/FXManager.h"
#include "game/InputManager.h"
#include "game/Level.h"
#include "game/SlideArea.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Screen.h"
#include "platform/device/RecordingHaptics.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/setup/DeviceServices.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWidgets.h"
#include "support/Finger.h"
#include "support/TestWorld.h"
#include "ui/AUIPanel.h"
#include "ui/TypeKey.h"

namespace support {

class MinigameWorld {
 public:
  static constexpr int kScreenWidth = 540;
  static constexpr int kScreenHeight = 960;

  // With no render backend nothing is drawn; a picture test hands the off-screen one.
  explicit MinigameWorld(const platform::Backends& backends = {}) : m_devices(platform::DeviceServices::Scripted()) {
    platform::Engine::Provide<platform::DeviceServices>(&m_devices);
    platform::Screen::SetSize(kScreenWidth, kScreenHeight);
    TestWorldOptions options;
    options.registerContent = content::RegisterAll;
    m_world = std::make_unique<TestWorld>(options);
    platform::EngineSetup::InstallStandardSystems(m_world->engine(), backends);
    m_world->engine().AddSystem(std::make_shared<platform::AudioSystem>(std::make_unique<platform::NullAudioDevice>()));
    platform::GameObject::Create("ApplicationManager").AddComponent<ApplicationManager>();
    m_world->StepUntil([] { return ApplicationManager::utcInitialized(); }, 10, 0.0);
    platform::GameObject::Create("AudioMrg").AddComponent<AudioMrg>();
    BuildCamera();
    BuildPointerService();
    m_levelRoot = &platform::GameObject::Create("Level");
    platform::GameObject::Create("FXManager").AddComponent<FXManager>().m_camAnimator = m_cameraAnimator;
    AMinigameManager::onFinishedDelay->Add([this](bool win) { results.push_back(win); });
    AMinigameManager::onInit->Add([this](Tarvel::UI::TypeKey type, int32_t) { ShowOnly(type); });
  }

  ~MinigameWorld() {
    m_world.reset();
    platform::Engine::Provide<platform::DeviceServices>(nullptr);
  }

  TestWorld& world() { return *m_world; }
  Finger finger(int id = 0) { return Finger(*m_world, id); }
  platform::InputSystem& input() { return *m_world->engine().GetSystem<platform::InputSystem>(); }
  const std::vector<platform::HapticImpact>& haptics() const {
    return static_cast<platform::RecordingHaptics&>(*m_devices.haptics).Played();
  }
  void ClearHaptics() { static_cast<platform::RecordingHaptics&>(*m_devices.haptics).Clear(); }
  GameDatas& datas() { return *ApplicationManager::datas(); }
  // The tuning values the steps read (the built-in defaults until a test changes them).
  GameSettings& settings() { return ApplicationManager::config()->game; }
  platform::Camera& camera() { return *m_camera; }
  // The case's screen-space canvas, where the minigame panels go (above the input surface).
  platform::Transform& canvas() { return *m_canvas; }

  // A level holding the given steps (already built under `levelRoot()`), started as the
  // game manager starts a case: the first step is initialised at once.
  platform::Transform& levelRoot() { return m_levelRoot->transform(); }
  Level& StartCase(std::vector<AMinigameManager*> steps) {
    Level& level = m_levelRoot->AddComponent<Level>();
    level.caseType = "Test Case";
    for (AMinigameManager* step : steps) level.minigames.emplace_back(step);
    level.Init(0);
    return level;
  }

  // A minigame panel of the case: as the case HUD does, the world shows only the panel of
  // the step that starts (panels are full-screen and would catch each other's touches).
  template <class TPanel>
  TPanel& AddPanel(TPanel& panel) {
    m_panels.emplace_back(&panel);
    return panel;
  }

  // The screen fader's clips ending: the cover (the level then starts the next step), the
  // found-evidence effect and the uncover.
  void FinishFadeIn() { FXManager::Instance()->OnFadeInCompleteAE(); }
  void FinishTransition() {
    FXManager::Instance()->OnEndMinigameAnimationCompletedAE();
    EndFade();
  }

  // Where a world point shows on the screen (pixels from the bottom-left corner).
  glm::vec2 ScreenOf(glm::vec3 world) const {
    const glm::vec3 screen = m_camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  // The fader covers the screen (input is ignored), then uncovers it as its clip would.
  void StartFade() { FXManager::Instance()->FadeIn(0.0f); }
  void EndFade() { FXManager::Instance()->OnFadeOutCompleteAE(); }

  // Results of the steps, in the order their finish delays ran out.
  std::vector<bool> results;

 private:
  void BuildCamera() {
    platform::GameObject& object = platform::GameObject::Create("Main Camera");
    object.tag = "MainCamera";
    object.transform().SetPosition({0.0f, 0.0f, -3.0f});
    m_camera = &object.AddComponent<platform::Camera>();
    m_camera->orthographicSize = 5.0f;
    m_cameraAnimator = &object.AddComponent<platform::Animator>();
  }

  // The case's canvas with the input surface covering the screen, as the case HUD has it.
  void BuildPointerService() {
    platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
    platform::GameObject& root = platform::GameObject::CreateWith<platform::RectTransform>("Canvas");
    root.AddComponent<platform::CanvasScaler>();
    root.AddComponent<platform::Canvas>();
    root.AddComponent<platform::GraphicRaycaster>();
    m_canvas = &root.transform();
    platform::RectTransform& surface = platform::UiWidgets::Stretched("SlideArea", root.transform());
    auto& area = surface.gameObject().AddComponent<SlideArea>();
    platform::GameObject::Create("InputManager").AddComponent<InputManager>().m_slideArea = area;
  }

  void ShowOnly(Tarvel::UI::TypeKey type) {
    for (const auto& panel : m_panels) {
      if (panel) panel->gameObject().SetActive(panel->GetType() == type);
    }
  }

  platform::DeviceServices m_devices;
  std::unique_ptr<TestWorld> m_world;
  std::vector<platform::Ref<Tarvel::UI::AUIPanel>> m_panels;
  platform::Transform* m_canvas = nullptr;
  platform::Camera* m_camera = nullptr;
  platform::Animator* m_cameraAnimator = nullptr;
  platform::GameObject* m_levelRoot = nullptr;
};

}  // namespace support
