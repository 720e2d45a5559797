#include "content/scenes/MainScene.h"

#include "app/ExitDetector.h"
#include "app/MainSceneManager.h"
#include "content/minigames/MinigamePanels.h"
#include "content/scenes/GuideBuilder.h"
#include "content/scenes/MainPanelBuilder.h"
#include "content/scenes/MainSceneLayout.h"
#include "content/scenes/MainSceneServices.h"
#include "content/scenes/MenuScreens.h"
#include "content/scenes/PoliceStationBuilder.h"
#include "content/scenes/Skin.h"
#include "content/scenes/TopBars.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/ProcessingPopup.h"

namespace content {
namespace {

using platform::RectTransform;
using platform::UiWidgets;

// The canvas and its UI manager come first: the manager wakes before every screen, so each
// screen is registered and hidden before it runs, and its back key is read before the exit
// detector's.
MainSceneLayout BuildCanvas() {
  platform::GameObject& root = platform::GameObject::CreateWith<RectTransform>("Canvas");
  root.AddComponent<platform::CanvasScaler>().matchWidthOrHeight = 0.5f;
  root.AddComponent<platform::Canvas>();
  root.AddComponent<platform::GraphicRaycaster>();
  MainSceneLayout layout;
  layout.uiManager = &root.AddComponent<Tarvel::UI::MainSceneUIManager>();
  layout.canvas = &static_cast<RectTransform&>(root.transform());
  layout.panels = &UiWidgets::Stretched("Panels", *layout.canvas);
  layout.bars = &UiWidgets::Stretched("TopCanvases", *layout.canvas);
  layout.popups = &UiWidgets::Stretched("Popups", *layout.canvas);
  return layout;
}

void BuildProcessingPopup(const MainSceneLayout& layout) {
  RectTransform& root = UiWidgets::Stretched("ProcessingPopup", *layout.canvas);
  UiWidgets::Fill(root, platform::Color::Black().WithAlpha(0.6f));
  auto& processing = root.gameObject().AddComponent<Tarvel::UI::ProcessingPopup>();
  RectTransform& message = UiWidgets::Rect("Message", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 120.0f});
  processing.m_message =
      Skin::Label(message, Skin::Term("processing_wait"), Skin::kTitleSize, platform::Color::White());
  root.gameObject().SetActive(false);
  layout.uiManager->m_processingPopup = processing;
}

void BuildSceneManager(const MainSceneLayout& layout, platform::GameObject& exitPopup) {
  platform::GameObject& object = platform::GameObject::Create("MainSceneManager");
  object.AddComponent<MainSceneManager>().m_UIManager = layout.uiManager;
  object.AddComponent<ExitDetector>().exitPopup = exitPopup;
}

}  // namespace

void MainScene::Build() {
  const MainSceneLayout layout = BuildCanvas();
  MainSceneServices::BuildEventSystem();
  platform::Camera& camera = MainSceneServices::BuildCamera();
  MainSceneServices::BuildHubBackground();
  PoliceStationBuilder::BuildWorld();
  MainSceneServices::BuildAudio();

  MainPanelBuilder::Build(layout);
  MenuScreens::BuildPanels(layout);
  TopBars::Build(layout);
  platform::GameObject& exitPopup = MenuScreens::BuildPopups(layout);
  MainSceneServices::BuildCaseServices(layout, camera);
  MinigamePanels::Build(layout);
  GuideBuilder::Build(layout);
  BuildProcessingPopup(layout);

  BuildSceneManager(layout, exitPopup);
}

}  // namespace content
