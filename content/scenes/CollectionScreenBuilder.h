#pragma once
// The most-wanted screen's content: the three tab buttons over the famous, VIP and classic
// tabs, each tab's solved count, the famous and VIP pages with their dots and arrows, the
// scrolling classic gallery, and the blocker that takes every press while a video plays.
namespace platform {
class RectTransform;
}
namespace Tarvel::Scene::MainScene::UI {
class FamousPanel;
}

namespace content {

class CollectionScreenBuilder {
 public:
  static void Build(Tarvel::Scene::MainScene::UI::FamousPanel& panel, platform::RectTransform& root);
};

}  // namespace content
