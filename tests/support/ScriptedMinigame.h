#pragma once
// A minigame for tests only: it plays nothing, and the test decides its result (Win, Lose).
// It can stand for any kind (its type text is the kind's name, with a sub-kind when given),
// so the case's transition rules can be checked, and it counts the calls it receives.
// Its panel is a plain panel with a title; ScriptedCase puts it in the main scene.
#include <memory>
#include <string>

#include "data/MiniGameType.h"
#include "game/AMinigameManager.h"
#include "platform/render/Sprite.h"
#include "ui/AUIPanel.h"
#include "ui/TypeKey.h"

namespace support {

// Like every minigame's panel, it keeps the player in the case when back is asked for.
class ScriptedMinigamePanel : public Tarvel::UI::AUIPanel {
 public:
  bool OnBackAction() override { return false; }
};

class ScriptedMinigame : public AMinigameManager {
 public:
  MiniGameType kind = MiniGameType::Find;
  std::string subKind;
  std::shared_ptr<platform::Sprite> clue;
  std::shared_ptr<platform::Sprite> suspect;
  // How long each result waits before the case hears it.
  float finishDelay = 0.5f;

  int initCount = 0;
  int lastStepIndex = -1;
  int updateCount = 0;
  int secondChanceCount = 0;

  void Win() { Finish(true, finishDelay); }
  void Lose() { Finish(false, finishDelay); }

  Tarvel::UI::TypeKey GetSubmenuType() override { return Tarvel::UI::TypeKey::Of<ScriptedMinigamePanel>(); }
  std::string GetMinigameType() override {
    const std::string name = MiniGameTypeName(kind);
    return subKind.empty() ? name : name + "_" + subKind;
  }
  void UpdateManager() override { ++updateCount; }
  std::shared_ptr<platform::Sprite> GetClueSprite() override { return clue; }
  std::shared_ptr<platform::Sprite> GetSuspectSprite() override { return suspect; }
  void Init(int32_t stepIndex) override {
    AMinigameManager::Init(stepIndex);
    ++initCount;
    lastStepIndex = stepIndex;
  }
  void OnSecondChanceGranted() override { ++secondChanceCount; }
};

}  // namespace support
