// The witness through the finger: each tap on the witness tells the next clue in the bubble,
// the step is won 1.2 s after the last one and only once however often the witness is tapped
// after it, each teller's title, line and picture, the parts of a clue not seen darkened, and
// a tap during a fade doing nothing.
#include "minigames/identification/WitnessAutoPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/io/Localization.h"
#include "tests/minigames/identification/IdentificationFixture.h"

namespace identificationtest {
namespace {

using platform::HapticImpact;

// Taps through witness steps and reads back the panel: how many clues were told, the bubble, the
// five strips that make up a clue's picture, the texts and the hint arrow. StartWitness must run
// before the helpers, since it sets the panel they read. World-wide state matters here: haptics
// pile up until cleared, so tests that count them clear them just before the taps in question, and
// the language is put back to English after each round that changes it.
class WitnessTest : public IdentificationFixture {
 protected:
  void TapWitness() { Tap(*witnessPanel->m_witnessButton); }
  // Keeps the panel's strip order, top band first, so the result can be compared with a list
  // written from top to bottom.
  std::vector<platform::Color> StripColours() const {
    std::vector<platform::Color> colours;
    for (platform::Image* part : witnessPanel->CluePartImages()) colours.push_back(part->color);
    return colours;
  }
  // Looks at the whole hierarchy, so a strip under a hidden parent counts as hidden even if it is
  // active itself. One hidden strip is enough for false.
  bool StripsShown() const {
    for (platform::Image* part : witnessPanel->CluePartImages()) {
      if (!part->gameObject().activeInHierarchy()) return false;
    }
    return true;
  }
};

TEST_F(WitnessTest, EachTapTellsTheNextClueAndTheStepIsWonOnceAfterTheLast) {
  content::WitnessStepParams params;
  params.clues = {{"clues/hair_strand", {}}, {"clues/watch", {}}, {"clues/ring", {}}};
  WitnessMinigameManager& step = StartWitness(params);
  Opened();
  EXPECT_FALSE(witnessPanel->m_bubble->activeSelf()) << "nothing told before the first tap";
  EXPECT_FALSE(StripsShown());
  for (size_t clue = 0; clue < params.clues.size(); ++clue) {
    SCOPED_TRACE(clue);
    // The tap runs frames of its own, so the panel can be checked at once without a further step.
    TapWitness();
    EXPECT_EQ(witnessPanel->currentClue(), static_cast<int>(clue) + 1);
    EXPECT_TRUE(witnessPanel->m_bubble->activeSelf());
    EXPECT_TRUE(StripsShown());
    // Every strip frames its own band of the clue's picture.
    const auto parts = witnessPanel->CluePartImages();
    const auto picture = step.m_clues[clue].image;
    for (int i = 0; i < WitnessMinigamePanel::kStripCount; ++i) {
      const auto& strip = parts[static_cast<size_t>(i)]->sprite;
      ASSERT_NE(strip, nullptr);
      EXPECT_EQ(strip->texture, picture->texture);
      // Heights are measured from the bottom, so strip 0 is the top band. For a picture 50 high
      // the strips start at 40, 30, 20, 10 and 0, each 10 high.
      EXPECT_FLOAT_EQ(strip->rect.y, picture->rect.height * static_cast<float>(4 - i) / 5.0f) << "strip " << i;
      EXPECT_FLOAT_EQ(strip->rect.height, picture->rect.height / 5.0f);
    }
  }
  EXPECT_TRUE(world().results.empty());
  // Tapping on after the last clue only gives the haptic (beside the button's own click).
  world().ClearHaptics();
  TapWitness();
  TapWitness();
  // Two taps give two haptics each, one from the button and one from the witness, hence four.
  EXPECT_EQ(world().haptics(), std::vector<HapticImpact>(4, HapticImpact::Medium));
  // The count stops at the number of clues, so extra taps do not run past the end of the list.
  EXPECT_EQ(witnessPanel->currentClue(), 3);
  StepSeconds(1.05);  // with the four frames of the two taps, about 1.12 s after the last clue
  EXPECT_TRUE(world().results.empty());
  // Brings the time since the last clue to about 1.27 s, just past the 1.2 s delay. The extra taps
  // came after that clue, so this also shows they did not start the delay again by much.
  StepSeconds(0.15);
  EXPECT_EQ(world().results, std::vector<bool>{true});
  // Long enough for a win started by one of the extra taps to show up as a second entry.
  StepSeconds(3.0);
  EXPECT_EQ(world().results, std::vector<bool>{true}) << "won once";
  EXPECT_EQ(step.GetMinigameType(), "Witness");
}

TEST_F(WitnessTest, ThePartnerAndTheWitnessEachHaveTheirTitleLineAndPicture) {
  struct Case {
    const char* name;
    WitnessType type;
    const char* language;
    std::string title;
    std::string line;
    const char* guide;
  };
  const std::string partnerLine = "你可算来了！我这有些惊人的关键线索，你猜猜是什么？";
  const std::string witnessLine = "警官，我...撞见了现场可疑的情况，我想也许跟这个案件有关联！";
  // The last case casts a number that names no teller and expects the witness's texts and picture,
  // so anything other than Partner is treated as the witness.
  const Case cases[] = {
      {"partner", WitnessType::Partner, "en", "ASK YOUR PARTNER",
       "Finally, you're here! I've got some startling clues. Can you guess what they are?", "props/police_badge"},
      {"partner in Chinese", WitnessType::Partner, "zh", "询问搭档", partnerLine, "props/police_badge"},
      {"witness", WitnessType::Witness, "en", "QUESTION THE WITNESS",
       "Officer, I... I saw something suspicious at the scene. I think it may have to do with this case!", "icons/eye"},
      {"witness in Chinese", WitnessType::Witness, "zh", "询问目击者", witnessLine, "icons/eye"},
      {"a value of no teller", static_cast<WitnessType>(7), "zh", "询问目击者", witnessLine, "icons/eye"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Comes before StartWitness because the texts are read from the panel right after the step's
    // first frame.
    platform::Localization::SetLanguage(c.language);
    content::WitnessStepParams params;
    params.type = c.type;
    WitnessMinigameManager& step = StartWitness(params);
    EXPECT_EQ(witnessPanel->m_title->text, c.title);
    EXPECT_EQ(witnessPanel->m_guide_1->text, c.line) << "the opening line in the player's language";
    EXPECT_EQ(witnessPanel->m_guide_2->sprite, Picture(c.guide));
    EXPECT_EQ(witnessPanel->m_witnessRenderer->sprite, step.m_witness);
    EXPECT_EQ(step.isPartner(), c.type == WitnessType::Partner);
    EXPECT_TRUE(witnessPanel->m_tutoArrow->activeSelf());
    platform::Localization::SetLanguage("en");
  }
}

TEST_F(WitnessTest, APartNotSeenIsDarkenedOnlyWhenTheClueNamesAllFiveParts) {
  const platform::Color white = platform::Color::White();
  const platform::Color dark = WitnessMinigamePanel::kHiddenPartColor;
  struct Case {
    const char* name;
    std::vector<bool> partsActive;
    std::vector<platform::Color> colours;
  };
  // Darkening needs at least five flags. Four false flags therefore leave the strips white, while
  // six flags work with the first five and the sixth is ignored.
  const Case cases[] = {
      {"no parts named", {}, {white, white, white, white, white}},
      {"four parts named", {false, false, false, false}, {white, white, white, white, white}},
      {"the middle not seen", {true, true, false, true, true}, {white, white, dark, white, white}},
      {"only the top seen", {true, false, false, false, false, true}, {white, dark, dark, dark, dark}},
  };
  content::WitnessStepParams params;
  // Drops the default clues, so clue n of the step is case n of the table.
  params.clues.clear();
  for (const Case& c : cases) params.clues.push_back({"clues/watch", c.partsActive});
  StartWitness(params);
  Opened();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A single step serves the whole table: each tap moves on to the next clue, so the cases must
    // be checked in the order in which they were added.
    TapWitness();
    EXPECT_EQ(StripColours(), c.colours);
  }
}

TEST_F(WitnessTest, ATapDuringAFadeTellsNothingAndGivesNoHapticOfItsOwn) {
  StartWitness();
  Opened();
  world().ClearHaptics();
  world().StartFade();
  TapWitness();
  Step(3);
  EXPECT_EQ(witnessPanel->currentClue(), 0);
  EXPECT_FALSE(witnessPanel->m_bubble->activeSelf());
  EXPECT_TRUE(witnessPanel->m_tutoArrow->activeSelf()) << "the hint stays until a tap counts";
  EXPECT_EQ(world().haptics(), std::vector<HapticImpact>{HapticImpact::Medium}) << "the button's own click only";

  world().EndFade();
  // Removes the click felt during the fade, so the two haptics expected below belong to this tap
  // alone.
  world().ClearHaptics();
  TapWitness();
  EXPECT_EQ(witnessPanel->currentClue(), 1);
  EXPECT_FALSE(witnessPanel->m_tutoArrow->activeSelf());
  EXPECT_EQ(world().haptics(), std::vector<HapticImpact>(2, HapticImpact::Medium)) << "the click's and the witness's";
}

TEST_F(WitnessTest, WithVibrationOffATapTellsTheClueWithoutAHaptic) {
  // Switched off before the step starts. The empty list at the end shows that the setting silences
  // the button's click as well as the witness's own haptic.
  world().datas().isVibrationActive(false);
  StartWitness();
  Opened();
  TapWitness();
  EXPECT_EQ(witnessPanel->currentClue(), 1);
  EXPECT_TRUE(world().haptics().empty());
}

TEST_F(WitnessTest, TheBuiltInPlayerHearsEveryClueAndWins) {
  WitnessMinigameManager& step = StartWitness();
  auto& player = platform::GameObject::Create("AutoPlayer").AddComponent<WitnessAutoPlayer>();
  player.minigame = step;
  // Leaves time for the player to tap through the default clues and for the 1.2 s delay after the
  // last one.
  StepSeconds(5.0);
  // Equality matters in both directions: fewer taps would leave a clue untold, more would mean the
  // player goes on tapping during the delay.
  EXPECT_EQ(player.taps(), static_cast<int>(step.m_clues.size())) << "it stops tapping once all is told";
  EXPECT_EQ(world().results, std::vector<bool>{true});
}

}  // namespace
}  // namespace identificationtest
