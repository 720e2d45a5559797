#pragma once
// Line-up, witness and choice steps built by the content, with their panels, started as the
// first step of a case in the minigame world. Every picture the steps load is a small
// stand-in named as the game's pictures are (the choice reads the names). The finger taps the
// panels' buttons where they show on the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/minigames/identification/ChoicePanelContent.h"
#include "content/minigames/identification/ChoiceStep.h"
#include "content/minigames/identification/LineUpPanelContent.h"
#include "content/minigames/identification/LineUpStep.h"
#include "content/minigames/identification/WitnessPanelContent.h"
#include "content/minigames/identification/WitnessStep.h"
#include "game/Level.h"
#include "game/LoseRVPopup.h"
#include "minigames/identification/ButtonTapFinger.h"
#include "minigames/identification/ChoiceMinigameManager.h"
#include "minigames/identification/ChoiceMinigamePanel.h"
#include "minigames/identification/LineUpMinigameManager.h"
#include "minigames/identification/LineUpMinigamePanel.h"
#include "minigames/identification/WitnessMinigameManager.h"
#include "minigames/identification/WitnessMinigamePanel.h"
#include "platform/core/FindObjects.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "support/MinigameTest.h"
#include "ui/AutoDestroy.h"

namespace identificationtest {

class IdentificationFixture : public support::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    RegisterPictures();
  }

  void Step(int frames = 1) { world().world().Step(frames); }
  void StepSeconds(double seconds) { world().world().StepSeconds(seconds); }

  LineUpMinigameManager& StartLineUp(const content::LineUpStepParams& params = {}) {
    lineUpPanel = &world().AddPanel(content::LineUpPanelContent::Build(world().canvas()));
    LineUpMinigameManager::attachedUI = lineUpPanel;
    LineUpMinigameManager& step = content::LineUpStep::Build(params, &world().levelRoot());
    world().StartCase({&step});
    Step();
    return step;
  }
  WitnessMinigameManager& StartWitness(const content::WitnessStepParams& params = {}) {
    witnessPanel = &world().AddPanel(content::WitnessPanelContent::Build(world().canvas()));
    WitnessMinigameManager::attachedUI = witnessPanel;
    WitnessMinigameManager& step = content::WitnessStep::Build(params, &world().levelRoot());
    world().StartCase({&step});
    Step();
    return step;
  }
  ChoiceMinigameManager& StartChoice(const content::ChoiceStepParams& params = {}, uint32_t seed = 1) {
    choicePanel = &world().AddPanel(content::ChoicePanelContent::Build(world().canvas()));
    ChoiceMinigameManager::attachedUI = choicePanel;
    ChoiceMinigameManager& step = content::ChoiceStep::Build(params, &world().levelRoot());
    platform::Random::InitState(seed);
    world().StartCase({&step});
    Step();
    return step;
  }

  // Lets the panel's bars and cards finish opening (their glides), so every button is where
  // it shows.
  void Opened() { StepSeconds(1.5); }
  // A tap on a panel's button where it shows on the screen.
  void Tap(const platform::Component& button) {
    const auto at = ButtonTapFinger::ScreenCentre(button);
    ASSERT_TRUE(at.has_value());
    world().finger().Tap(*at);
  }
  // The second-chance video was watched: the lose flow lets the step decide again.
  static void GrantSecondChance() {
    Level::minigameFinished = false;
    LoseRVPopup::onSecondChanceGranted->Invoke();
  }
  // Choice marks still on the screen.
  static size_t ChoiceEffects() { return platform::FindObjectsOfType<AutoDestroy>().size(); }
  static std::shared_ptr<platform::Sprite> Picture(const std::string& path) {
    return platform::Resources::Load<platform::Sprite>(path);
  }

  LineUpMinigamePanel* lineUpPanel = nullptr;
  WitnessMinigamePanel* witnessPanel = nullptr;
  ChoiceMinigamePanel* choicePanel = nullptr;

 private:
  static void RegisterPictures() {
    std::vector<std::string> paths = {"people/witness-1",
                                      "people/partner-1",
                                      "icons/eye",
                                      "props/police_badge",
                                      "knife",
                                      "revolver",
                                      "hammer",
                                      "adn-2",
                                      "adn-5"};
    for (const char* clue : {"footprint", "cigarette", "glove", "hair_strand", "watch", "ring"}) {
      paths.push_back(std::string("clues/") + clue);
    }
    for (int i = 0; i < 10; ++i) paths.push_back("fingerprint_0" + std::to_string(i));
    for (int i = 1; i <= 40; ++i) paths.push_back("vilain-" + std::to_string(i));
    for (const std::string& path : paths) {
      auto texture = std::make_shared<platform::Texture2D>(10, 50);
      texture->name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
      auto sprite = platform::Sprite::FromTexture(texture);
      sprite->name = texture->name;
      platform::Resources::Register<platform::Sprite>(path, sprite);
    }
  }

};

}  // namespace identificationtest
