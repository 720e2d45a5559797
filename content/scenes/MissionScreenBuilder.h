#pragma once
// The daily missions screen's content: three mission rows, the countdown, and the secret case
// block with its locks, gauge, play button and solved look.
namespace platform {
class RectTransform;
}

namespace Tarvel::Scene::MainScene::UI {
class MissionPanel;
}

namespace content {

class MissionScreenBuilder {
 public:
  static void Build(Tarvel::Scene::MainScene::UI::MissionPanel& panel, platform::RectTransform& root);
};

}  // namespace content
