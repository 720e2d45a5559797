#pragma once
// Cases played through the real main scene: the scripted minigames' panel among its screens,
// scripted cases registered as level assets, a probe that hears every analytics event with its
// parameters, and a case started as the menus start one (cover the screen, open the HUD, start
// the case, uncover). Buttons are pressed with a finger at their place on the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/CaseType.h"
#include "game/FXManager.h"
#include "game/GameManager.h"
#include "game/GamePanel.h"
#include "game/Level.h"
#include "meta/MainPanel.h"
#include "meta/MoneyTopCanvas.h"
#include "meta/OptionsTopCanvas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Resources.h"
#include "platform/device/RecordingHaptics.h"
#include "platform/ui/RectTransform.h"
#include "support/Finger.h"
#include "support/ScriptedCase.h"
#include "support/ScriptedMinigame.h"
#include "tests/app/MainSceneFixture.h"
#include "tests/services/ServiceTestDevices.h"
#include "ui/PushButton.h"

namespace casetest {

using support::ScriptedMinigame;
using support::ScriptedStep;

constexpr double kFrame = 1.0 / 60.0;

class CasePlayFixture : public apptest::MainSceneFixture {
 protected:
  // The main scene with the scripted panel and the cases a test registered in `cases`.
  void OpenCaseScene(platform::PublisherSettings publisher = {}) {
    beforeBoot = [this] {
      support::ScriptedCase::BuildMainSceneWithScriptedPanel();
      for (const auto& [path, steps] : cases) support::ScriptedCase::Register(path, "Scripted case", steps);
      servicetest::ProbeProvider::Use(servicetest::ProbeProvider::PROVIDERS::FACEBOOK);
    };
    OpenMainScene(std::move(publisher));
  }

  // The main scene ready for play in which every regular case the cards offer is the one
  // `build` makes (named `name`): the test plays it from the offer card.
  void OpenWithEveryRegularCase(const std::string& name, platform::Prefab::Builder build) {
    beforeBoot = [this, name, build] {
      AddCasePlay();
      auto prefab = std::make_shared<platform::Prefab>(name, build);
      for (int32_t i = 0; i < 60; ++i)
        platform::Resources::Register<platform::Prefab>("NewLevel" + std::to_string(i), prefab);
    };
    OpenMainScene("vivo");
  }

  // Back between cases: the main panel on top, the win popup gone and no case running.
  bool BackOnTheMainPanel() {
    return ui().currentPanel() == ui().GetPanel<Tarvel::Scene::MainScene::UI::MainPanel>() &&
           !Shown("Canvas/Popups/WinPopup") && GameManager::Instance()->currentLevel() == nullptr;
  }

  // As the menus start a case: the top bars go, the HUD opens and the case starts under the
  // cover.
  void StartCase(int32_t index, CaseType type) {
    ui().HideTopCanvas<Tarvel::MoneyTopCanvas>();
    ui().HideTopCanvas<Tarvel::OptionsTopCanvas>();
    FXManager& fx = *FXManager::Instance();
    fx.onFadeInFinished.Add([this, index, type] {
      GamePanel* hud = ui().OpenPanel<GamePanel>(true, false);
      hud->Init(index, type);
      GameManager::Instance()->StartGame(index, type);
      FXManager::Instance()->FadeOut();
    });
    fx.FadeIn(0.5f);
    ASSERT_TRUE(world().StepUntil([] { return !*FXManager::IsFading; }, 300, kFrame)) << "the case never uncovered";
  }

  Level* level() { return GameManager::Instance()->currentLevel(); }
  ScriptedMinigame& step(int index) {
    return *static_cast<ScriptedMinigame*>(level()->minigames[static_cast<size_t>(index)].get());
  }
  GamePanel& hud() { return *ui().GetPanel<GamePanel>(); }

  // Frames until the fades and effects of the moment are over.
  void Settle(double seconds = 4.0) { world().StepSeconds(seconds, kFrame); }

  // A finger on the middle of the object at `path`, as the player presses it.
  void Tap(const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find(path);
    ASSERT_NE(object, nullptr) << path;
    auto corners = static_cast<platform::RectTransform&>(object->transform()).GetWorldCorners();
    support::Finger(world()).Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
  }
  bool Shown(const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find(path);
    return object && object->activeInHierarchy();
  }

  // The "Minigame" events heard so far, as "START CaseName MinigameName" or
  // "END ... COMPLETE|FAIL".
  std::vector<std::string> MinigameEvents() {
    std::vector<std::string> events;
    for (const auto& event : servicetest::ProbeProvider::received) {
      if (event.key != "Minigame") continue;
      std::string text;
      for (const auto& [name, value] : event.parameters) {
        if (name == "MinigameTime" || name == "value") continue;
        if (!text.empty()) text += " ";
        text += Brannock::Services::ExternalServices::Analytics::ParameterText(value);
      }
      events.push_back(text);
    }
    return events;
  }
  // The end-of-game events' parameters, in order.
  std::vector<platform::Json> EndGameEvents() {
    std::vector<platform::Json> events;
    for (const platform::Json& event : servicetest::ProbeProvider::Events()) {
      if (event["key"] == "game ended") events.push_back(event["parameters"]);
    }
    return events;
  }

  std::vector<std::pair<std::string, std::vector<ScriptedStep>>> cases = {{"NewLevel0", {{MiniGameType::Find, ""}}}};
};

}  // namespace casetest
