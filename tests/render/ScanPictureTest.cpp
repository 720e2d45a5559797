// The scan and scan-suspect steps drawn as the phone shows them, while the built-in players
// play: the scanner resting on the evidence with its gauge half full, and the scanner passing
// over the suspects under the weapon's card (pictures/scan_en.png, scan_suspect_zh.png, ...).
#include <gtest/gtest.h>

#include <string>

#include "content/minigames/scan/ScanCulpritStep.h"
#include "content/minigames/scan/ScanStep.h"
#include "minigames/scan/ScanAutoPlayer.h"
#include "minigames/scan/ScanCulpritAutoPlayer.h"
#include "minigames/scan/ScanCulpritMinigameManager.h"
#include "minigames/scan/ScanCulpritMinigamePanel.h"
#include "minigames/scan/ScanMinigameManager.h"
#include "minigames/scan/ScanMinigamePanel.h"
#include "tests/render/MinigamePicture.h"

namespace {

using platform::Color32;

constexpr Color32 kGaugeGreen{0x6B, 0xBF, 0x59, 255};  // the palette's green
constexpr Color32 kTitleWhite{255, 255, 255, 255};

TEST(ScanPicture, TheGaugeFillsWhileTheScannerRestsOnTheEvidence) {
  for (const std::string language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    picturetest::MinigamePicture picture(language);
    support::MinigameWorld& world = picture.world();
    world.settings().scanGPEScannerStartPos = {0.0f, -3.0f, -1.0f};
    content::ScanStepParams params;
    params.scanType = ScanType::Weapon;
    params.evidence = "knife";
    params.evidencePosition = {-1.3f, -2.2f};
    params.props = {{"clues/coffee_cup", {1.4f, -1.9f}}, {"props/flashlight", {-1.5f, 0.4f}}};
    ScanMinigamePanel& panel = content::ScanStep::BuildPanel(world.canvas());
    ScanMinigameManager::attachedUI = &panel;
    ScanMinigameManager& step = content::ScanStep::Build(params, &world.levelRoot(), panel);
    world.StartCase({&step});
    ScanAutoPlayer player(step);
    while (step.m_scanner->progression() < 0.5f && player.Play(world.input())) world.world().Step(1, 1.0 / 30.0);
    world.world().Step(1, 1.0 / 30.0);
    ASSERT_TRUE(picture.Save("scan_" + language + ".png"));
    EXPECT_TRUE(picture.Shows("Canvas/ScanMinigamePanel/Gauge/Track/Fill", kGaugeGreen)) << "the gauge shows its fill";
    EXPECT_TRUE(picture.Shows("Canvas/ScanMinigamePanel/TitleBar/Title", kTitleWhite));
  }
}

TEST(ScanPicture, TheScannerPassesOverTheSuspectsUnderTheWeapon) {
  for (const std::string language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    picturetest::MinigamePicture picture(language);
    support::MinigameWorld& world = picture.world();
    content::ScanCulpritStepParams params;
    params.weapon = "revolver";
    params.leftSuspect = "vilain-12";
    params.rightSuspect = "vilain-31";
    ScanCulpritMinigameManager::attachedUI = &content::ScanCulpritStep::BuildPanel(world.canvas());
    ScanCulpritMinigameManager& step = content::ScanCulpritStep::Build(params, &world.levelRoot());
    world.StartCase({&step});
    ScanCulpritAutoPlayer player(step);
    for (int frame = 0; frame < 22; ++frame) {
      player.Play(world.input());
      world.world().Step(1, 1.0 / 30.0);
    }
    ASSERT_TRUE(picture.Save("scan_suspect_" + language + ".png"));
    const Color32 room = picture.At({0.0f, -4.6f, 0.0f});
    EXPECT_NE(picture.At(step.m_scannerTransform->position()), room) << "the scanner is drawn";
    EXPECT_TRUE(picture.Shows("Canvas/ScanCulpritMinigamePanel/TitleBar/Title", kTitleWhite));
  }
}

}  // namespace
