#pragma once
// A scene with a UI manager and a few screens of each kind, the "open menu" reports read
// back from the analytics, and a scene manager that only notes when it is asked to quit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ASceneManager.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"
#include "tests/services/ServiceTestDevices.h"
#include "ui/AConfirmPopup.h"
#include "ui/AUIManager.h"
#include "ui/InformationPopup.h"
#include "ui/MainSceneUIManager.h"
#include "ui/ProcessingPopup.h"

namespace panelstest {

using Tarvel::UI::AClosablePopup;
using Tarvel::UI::AConfirmPopup;
using Tarvel::UI::AUIManager;
using Tarvel::UI::AUIPanel;
using Tarvel::UI::AUIPopup;
using Tarvel::UI::AUITopCanvas;

// A panel that notes how often it was hidden and may refuse to be left by back.
class RecordingPanel : public AUIPanel {
 public:
  int disables = 0;
  bool allowBack = true;
  void OnDisable() override { ++disables; }
  bool OnBackAction() override { return allowBack; }
};
class MainPanel : public RecordingPanel {};
class MissionPanel : public RecordingPanel {};
class GamePanel : public RecordingPanel {};
class FindMinigamePanel : public RecordingPanel {};
class NeverPlacedPanel : public RecordingPanel {};

class TutorialPopup : public AUIPopup {};  // a plain popup: back never closes it
class SettingsPopup : public AClosablePopup {};
class QuitCasePopup : public AConfirmPopup {};
class LeaveGamePopup : public AClosablePopup {};
class NeverPlacedPopup : public AClosablePopup {};

class CurrencyBar : public AUITopCanvas {};
class NeverPlacedBar : public AUITopCanvas {};

class TestUIManager : public AUIManager {};

class QuitRecorder : public ASceneManager {
 public:
  int quits = 0;
  void Awake() override {}  // no boot scene in these tests
  void OnQuit() override { ++quits; }
};

template <class Manager>
class UIManagerFixtureOf : public ::testing::Test {
 protected:
  UIManagerFixtureOf() : input(world.engine().AddSystem(std::make_shared<platform::InputSystem>())) {
    servicetest::ProbeProvider::Use(servicetest::ProbeProvider::PROVIDERS::FACEBOOK);
    platform::BuildScope build;  // content fills the lists before the manager wakes
    auto& root = platform::GameObject::CreateWith<platform::RectTransform>("UIManager");
    manager = &root.AddComponent<Manager>();
    mainPanel = &Place<MainPanel>("MainPanel", manager->m_panels);
    missionPanel = &Place<MissionPanel>("MissionPanel", manager->m_panels);
    gamePanel = &Place<GamePanel>("GamePanel", manager->m_panels);
    findPanel = &Place<FindMinigamePanel>("FindMinigamePanel", manager->m_panels);
    tutorial = &Place<TutorialPopup>("TutorialPopup", manager->m_popups);
    settings = &Place<SettingsPopup>("SettingsPopup", manager->m_popups);
    quitCase = &Place<QuitCasePopup>("QuitCasePopup", manager->m_popups);
    leaveGame = &Place<LeaveGamePopup>("LeaveGamePopup", manager->m_popups);
    currencyBar = &Place<CurrencyBar>("CurrencyBar", manager->m_topCanvases);
    processing =
        &platform::GameObject::Create("ProcessingPopup", &root.transform()).AddComponent<Tarvel::UI::ProcessingPopup>();
    processing->gameObject().SetActive(false);
    manager->m_processingPopup = processing;
    scene = &platform::GameObject::Create("SceneManager").AddComponent<QuitRecorder>();
    manager->SetSceneManager(scene);
  }
  ~UIManagerFixtureOf() override { servicetest::ProbeProvider::Use(); }

  template <class T, class List>
  T& Place(const std::string& name, List& list) {
    T& screen = platform::GameObject::Create(name, &manager->transform()).template AddComponent<T>();
    list.emplace_back(&screen);
    return screen;
  }

  // The names of the "open menu" events sent so far, in order.
  std::vector<std::string> OpenMenus() {
    world.Step();
    std::vector<std::string> names;
    for (const platform::Json& event : servicetest::ProbeProvider::Events()) {
      if (event["key"] == "open menu") names.push_back(event["parameters"]["name"].get<std::string>());
    }
    return names;
  }

  static bool Shown(const platform::Behaviour* screen) { return screen->gameObject().activeSelf(); }

  support::TestWorld world;
  servicetest::ScriptedDevices devices;
  platform::InputSystem& input;
  Manager* manager = nullptr;
  MainPanel* mainPanel = nullptr;
  MissionPanel* missionPanel = nullptr;
  GamePanel* gamePanel = nullptr;
  FindMinigamePanel* findPanel = nullptr;
  TutorialPopup* tutorial = nullptr;
  SettingsPopup* settings = nullptr;
  QuitCasePopup* quitCase = nullptr;
  LeaveGamePopup* leaveGame = nullptr;
  CurrencyBar* currencyBar = nullptr;
  Tarvel::UI::ProcessingPopup* processing = nullptr;
  QuitRecorder* scene = nullptr;
};

using UIManagerFixture = UIManagerFixtureOf<TestUIManager>;

}  // namespace panelstest
