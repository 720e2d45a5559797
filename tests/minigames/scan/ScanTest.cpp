// The scan step through the finger: the gauge fills on the evidence and only there, empties
// when the scanner leaves, reads whole percents, completes the scan and wins the step.
#include <string>

#include "minigames/scan/ScanAutoPlayer.h"
#include "platform/device/Haptics.h"
#include "platform/io/Localization.h"
#include "support/Finger.h"
#include "tests/minigames/scan/ScanFixture.h"

namespace scantest {
namespace {

using platform::HapticImpact;

class ScanTest : public ScanFixture {};

TEST_F(ScanTest, TheBuiltInPlayerFindsTheEvidenceAndWinsTheStep) {
  ScanMinigameManager& step = StartScan();
  ScanAutoPlayer player(step);
  for (int frames = 0; player.Play(world().input()) && frames < 1000; ++frames) world().world().Step();
  ASSERT_TRUE(scanner().ScanFinished());
  EXPECT_EQ(percent().text, "100%") << "the last frame of the scan reads a full gauge";
  EXPECT_FLOAT_EQ(scanner().progression(), scanner().maxProgression());
  EXPECT_TRUE(playing("scan_success"));
  EXPECT_FALSE(playing("scanning"));
  EXPECT_EQ(world().haptics().front(), HapticImpact::Light) << "felt on reaching the evidence";
  EXPECT_EQ(world().haptics().back(), HapticImpact::Medium) << "felt when the scan completes";
  EXPECT_TRUE(world().results.empty());

  world().world().StepSeconds(0.8);
  EXPECT_EQ(world().results, std::vector<bool>{true});
  EXPECT_EQ(scanner().m_animator->GetCurrentAnimatorStateInfo(0).IsName("Hide"), true);
}

TEST_F(ScanTest, LeavingTheEvidenceAt99PercentStartsTheGaugeAgainFromNothing) {
  StartScan(ScanType::Fingerprint, {1.0f, 1.5f});
  support::Finger finger = world().finger();
  finger.Down(Screen(kScannerStart));
  world().world().Step();
  finger.MoveTo(Screen({1.0f, 1.5f}));
  ASSERT_TRUE(world().world().StepUntil([&] { return percent().text == "99%"; }, 400));
  EXPECT_GT(gaugeAlpha(), 0.9f);
  EXPECT_TRUE(playing("scanning"));

  finger.MoveTo(Screen({-2.0f, 3.5f}));  // off the evidence, and off the prop
  world().world().Step(2);
  EXPECT_FLOAT_EQ(scanner().progression(), 0.0f);
  EXPECT_FALSE(playing("scanning"));
  world().world().StepSeconds(0.6);
  EXPECT_FLOAT_EQ(gaugeAlpha(), 0.0f) << "the gauge faded out";

  finger.MoveTo(Screen({1.0f, 1.5f}));
  ASSERT_TRUE(world().world().StepUntil([&] { return scanner().isLoadingEvidence(); }, 10));
  world().world().Step();
  EXPECT_EQ(percent().text, "1%");
  EXPECT_FALSE(scanner().ScanFinished());
}

TEST_F(ScanTest, AColliderThatIsNoEvidenceGivesNoReading) {
  StartScan(ScanType::Weapon, {1.0f, 1.5f}, {-1.2f, -1.0f});
  support::Finger finger = world().finger();
  finger.Down(Screen(kScannerStart));
  world().world().Step();
  finger.MoveTo(Screen({-1.2f, -1.0f}));
  world().world().StepSeconds(1.0);
  EXPECT_FALSE(scanner().isLoadingEvidence());
  EXPECT_FALSE(playing("scanning"));
  EXPECT_FLOAT_EQ(gaugeAlpha(), 0.0f);
  EXPECT_EQ(percent().text, "0%");
  EXPECT_TRUE(world().haptics().empty());
}

TEST_F(ScanTest, ThePercentIsRoundedToTheNearestWholeNumberWithHalvesToTheEvenOne) {
  StartScan();
  scanner().m_fillSpeed = 0.5f;  // an eighth of the gauge in each quarter-second frame
  support::Finger finger = world().finger();
  finger.Down(Screen({1.0f, 1.5f}));
  ASSERT_TRUE(world().world().StepUntil([&] { return scanner().isLoadingEvidence(); }, 10, 0.25));
  // The frame the scanner reached the evidence already filled its first eighth.
  const char* expected[] = {"12%", "25%", "38%", "50%", "62%", "75%", "88%", "100%"};
  for (const char* text : expected) {
    EXPECT_EQ(percent().text, text);
    world().world().Step(1, 0.25);
  }
  EXPECT_TRUE(scanner().ScanFinished());
}

TEST_F(ScanTest, WithAnEmptyGaugeAsTheFullMarkTheScanNeverCompletes) {
  StartScan();
  scanner().m_progressionImage->SetFillAmount(0.0f);  // before the scanner starts
  world().finger().Down(Screen({1.0f, 1.5f}));
  world().world().StepSeconds(6.0);
  EXPECT_TRUE(scanner().isLoadingEvidence());
  EXPECT_FALSE(scanner().ScanFinished());
  EXPECT_TRUE(world().results.empty());
}

TEST_F(ScanTest, TheFingerIsIgnoredDuringAFadeAndAfterTheScan) {
  StartScan();
  support::Finger finger = world().finger();
  world().StartFade();
  finger.Down(Screen({1.0f, 1.5f}));
  world().world().StepSeconds(1.0);
  EXPECT_EQ(scannerAt(), kScannerStart);
  EXPECT_EQ(percent().text, "0%");

  world().EndFade();
  finger.MoveTo(Screen({1.0f, 1.5f}));
  world().world().Step();
  EXPECT_NEAR(scannerAt().x, 1.0f, 1e-4);
  EXPECT_NEAR(scannerAt().y, 1.5f, 1e-4);
  EXPECT_EQ(scannerAt().z, kScannerStart.z) << "the scanner keeps its depth";
  ASSERT_TRUE(world().world().StepUntil([&] { return scanner().ScanFinished(); }, 400));
  finger.MoveTo(Screen({-2.0f, 0.0f}));
  world().world().Step(3);
  EXPECT_NEAR(scannerAt().x, 1.0f, 1e-4) << "a finished scanner stays where it found the evidence";
}

TEST_F(ScanTest, TheTitleSaysWhatToLookFor) {
  struct Case {
    ScanType type;
    std::string language;
    std::string title;
    std::string minigameType;
  };
  const Case cases[] = {
      {ScanType::Weapon, "en", "SEARCH FOR THE WEAPON", "Scan_Weapon"},
      {ScanType::DNA, "en", "SCAN FOR DNA", "Scan_DNA"},
      {ScanType::Fingerprint, "en", "SCAN FOR FINGERPRINTS", "Scan_Fingerprint"},
      {ScanType::Fingerprint, "zh", "扫描指纹", "Scan_Fingerprint"},
      {static_cast<ScanType>(9), "en", "NO TITLE", "Scan_9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TearDown();
    SetUp();
    platform::Localization::SetLanguage(c.language);
    ScanMinigameManager& step = StartScan(c.type);
    EXPECT_EQ(ScanMinigameManager::attachedUI->get()->m_title->text, c.title);
    EXPECT_EQ(step.GetMinigameType(), c.minigameType);
    EXPECT_FALSE(ScanMinigameManager::attachedUI->get()->OnBackAction());
  }
}

}  // namespace
}  // namespace scantest
