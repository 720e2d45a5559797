#include "content/minigames/MinigameShowcase.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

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

platform::Transform& BuildCanvas() {
  platform::GameObject& root = platform::GameObject::CreateWith<platform::RectTransform>("Canvas");
  root.AddComponent<platform::CanvasScaler>();
  root.AddComponent<platform::Canvas>();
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
