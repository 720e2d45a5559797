#pragma once
// The main scene's services: the game camera (with its animator and the fitter that frames
// the design on any screen), the hub's background in the world, the audio manager with the
// click sound, the event system; and the case play's services and screens.
#include "content/scenes/MainSceneLayout.h"
#include "meta/MainPanel.h"

namespace platform {
class Camera;
}

namespace content {

class MainSceneServices {
 public:
  // Where the main panel's camera looks: the hub's background stands there.
  static constexpr float kHubX = Tarvel::Scene::MainScene::UI::MainPanel::kHubX;
  // The game camera stands this far in front of the world.
  static constexpr float kCameraZ = -3.0f;

  static platform::Camera& BuildCamera();
  static void BuildHubBackground();
  static void BuildAudio();
  static void BuildEventSystem();
  // The case play: the fader and effects, the pointer service and its input surfaces, the
  // touch reader, the game manager, and the case HUD with its win and lose popups, each
  // placed under its layer and registered.
  static void BuildCaseServices(const MainSceneLayout& layout, platform::Camera& camera);
};

}  // namespace content
