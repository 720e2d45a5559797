#include "content/minigames/MinigameShowcase.h"

#include "game/InputManager.h"
#include "game/SlideArea.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWidgets.h"

namespace content {
namespace {

constexpr platform::Color kBackdrop{0.09f, 0.11f, 0.17f, 1.0f};

// Starts the case once the scene is up, as the menus start one in a running game.
class CaseStarter : public platform::Behaviour {
 public:
  platform::Ref<Level> level;
  void Start() override {
    if (level) level->Init(0);
  }
};

void BuildCamera() {
  platform::GameObject& object = platform::GameObject::Create("Main Camera");
  object.tag = "MainCamera";
  object.transform().SetPosition({0.0f, 0.0f, -3.0f});
  auto& camera = object.AddComponent<platform::Camera>();
  camera.orthographicSize = 5.0f;
  camera.backgroundColor = kBackdrop;
}

// The canvas, with the case's pointer service reading the finger from a surface under the
// panel, as the case HUD's surface lies under every minigame's panel.
platform::Transform& BuildCanvas() {
  platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
  platform::GameObject& root = platform::GameObject::CreateWith<platform::RectTransform>("Canvas");
  root.AddComponent<platform::CanvasScaler>();
  root.AddComponent<platform::Canvas>();
  root.AddComponent<platform::GraphicRaycaster>();
  platform::RectTransform& surface = platform::UiWidgets::Stretched("SlideArea", root.transform());
  platform::GameObject::Create("InputManager").AddComponent<InputManager>().m_slideArea =
      surface.gameObject().AddComponent<SlideArea>();
  return root.transform();
}

}  // namespace

Level& MinigameShowcase::Build(const StepBuilder& step, const PanelBuilder& panel) {
  BuildCamera();
  Tarvel::UI::AUIPanel& screen = panel(BuildCanvas());
  platform::GameObject& object = platform::GameObject::Create("ShowcaseLevel");
  Level& level = object.AddComponent<Level>();
  level.caseType = "Showcase";
  level.minigames.emplace_back(&step(object.transform()));
  // The case HUD opens the step's panel when the step starts; here the panel simply shows.
  const platform::Ref<Tarvel::UI::AUIPanel> shown(&screen);
  AMinigameManager::onInit->AddFor(&object, [shown](Tarvel::UI::TypeKey, int32_t) {
    if (shown) shown->gameObject().SetActive(true);
  });
  object.AddComponent<CaseStarter>().level = level;
  return level;
}

}  // namespace content
