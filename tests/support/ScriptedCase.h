#pragma once
// Cases made of scripted minigames, for tests of case play: a level prefab registered under
// a level asset's path (so the game manager loads it as it loads any case), and the main
// scene built with the scripted minigames' panel among its screens.
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/MainScene.h"
#include "game/Level.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWidgets.h"
#include "support/ScriptedMinigame.h"
#include "ui/MainSceneUIManager.h"

namespace support {

struct ScriptedStep {
  MiniGameType kind = MiniGameType::Find;
  std::string subKind;
};

class ScriptedCase {
 public:
  // A level of `steps` under `path` ("NewLevel0", "FamousLevel2", "SubcriptionLevel1",
  // "SecretLevel3"), named `caseType`. Step i stands 10 units right of step i - 1.
  static void Register(const std::string& path, const std::string& caseType, std::vector<ScriptedStep> steps) {
    auto prefab = std::make_shared<platform::Prefab>(
        path, [ caseType, steps ](platform::Transform * parent) -> auto& {
          platform::GameObject& root = platform::GameObject::Create(caseType);
          if (parent) root.transform().SetParent(parent);
          auto& level = root.AddComponent<Level>();
          level.caseType = caseType;
          level.characterName = "Scripted culprit";
          for (size_t i = 0; i < steps.size(); ++i) {
            platform::GameObject& child = platform::GameObject::Create("Step" + std::to_string(i));
            child.transform().SetParent(&root.transform());
            child.transform().SetLocalPosition({10.0f * static_cast<float>(i), 0.0f, 0.0f});
            auto& step = child.AddComponent<ScriptedMinigame>();
            step.kind = steps[i].kind;
            step.subKind = steps[i].subKind;
            level.minigames.emplace_back(step);
          }
          return root;
        });
    platform::Resources::Register<platform::Prefab>(path, prefab);
  }

  // The real main scene, with the scripted minigames' panel placed among its panels.
  static void BuildMainSceneWithScriptedPanel() {
    platform::SceneManager::RegisterScene("MainScene", [] {
      content::MainScene::Build();
      auto* manager = platform::FindObjectOfType<Tarvel::UI::MainSceneUIManager>(true);
      platform::GameObject* panels = platform::GameObject::Find("Canvas/Panels");
      if (!manager || !panels) return;
      auto& rect = platform::UiWidgets::Stretched("ScriptedMinigamePanel", panels->transform());
      auto& panel = rect.gameObject().AddComponent<ScriptedMinigamePanel>();
      manager->m_panels.emplace_back(&panel);
    });
  }
};

}  // namespace support
