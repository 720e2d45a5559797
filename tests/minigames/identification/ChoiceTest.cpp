// The choice through the finger: the matching candidate takes a random place among the four
// on every play (seeded here), a tap on it wins and plays the discovery, a wrong tap loses
// and after a second chance the next tap decides again, a tap during a fade does nothing, and
// the title: fixed for fingerprints, translated otherwise, a placeholder when empty.
#include <set>

#include "audio/AudioMrg.h"
#include "minigames/identification/ChoiceAutoPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/io/Localization.h"
#include "tests/minigames/identification/IdentificationFixture.h"

namespace identificationtest {
namespace {

// Runs choice steps in a simulated world and checks them by the results recorded there, the
// panel's pictures and the marks left on the screen. Chance is tamed by seeding: SeedFor searches
// for a seed that gives a wanted place, and StartChoice applies it just before the case starts, so
// a test knows where the match will stand. Taps come either from a finger aimed at Candidate or
// from the automatic player made by Player. Both need StartChoice first, since it builds the panel
// and the step.
class ChoiceTest : public IdentificationFixture {
 protected:
  // Returns a reference to the live component so a test can read its tap count and switch
  // chooseMatch between two taps of the same step.
  ChoiceAutoPlayer& Player(ChoiceMinigameManager& step, bool chooseMatch) {
    auto& player = platform::GameObject::Create("AutoPlayer").AddComponent<ChoiceAutoPlayer>();
    player.minigame = step;
    player.chooseMatch = chooseMatch;
    return player;
  }
  // The panel pointer is null until StartChoice has run. The index counts places on the panel, so
  // whether it is the match depends on trueIndex.
  platform::Component& Candidate(int index) { return *choicePanel->m_choices[static_cast<size_t>(index)]; }
  // The first seed, counting from `from`, that puts the matching candidate at `place`.
  static uint32_t SeedFor(int32_t place, uint32_t from = 1) {
    // The search has no upper limit: it ends only when a seed yields the place, so a place outside
    // the drawn range would never return. Each try reseeds the shared generator, which does no
    // harm because StartChoice seeds it again afterwards.
    for (uint32_t seed = from;; ++seed) {
      platform::Random::InitState(seed);
      if (platform::Random::Range(0, ChoiceMinigameManager::kPlaces) == place) return seed;
    }
  }
  // No name here is a fingerprint's, so these params lead to the other title. The title cases
  // below change single entries of it.
  static content::ChoiceStepParams Weapons() {
    content::ChoiceStepParams params;
    params.realData = "knife";
    params.fakeData = {"revolver", "hammer", "adn-2"};
    return params;
  }
};

TEST_F(ChoiceTest, TheMatchingCandidateCanTakeEachOfTheFourPlacesAndATapOnItWins) {
  std::set<int32_t> places;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    // The framework calls SetUp only once per test, so each round closes the world it finds and
    // opens a new one. The last world is left for the framework to tear down.
    TearDown();
    SetUp();
    ChoiceMinigameManager& step = StartChoice({}, seed);
    const int32_t place = step.trueIndex();
    places.insert(place);
    // The model is the matching candidate, and every button shows its candidate and owner.
    EXPECT_EQ(choicePanel->m_model->sprite, step.m_realData);
    // Stops here on a wrong size, because the lines below index the list by place.
    ASSERT_EQ(step.data().size(), 4u);
    EXPECT_EQ(step.data()[static_cast<size_t>(place)], step.m_realData);
    EXPECT_EQ(step.suspects()[static_cast<size_t>(place)], step.m_realSuspect);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(choicePanel->m_choices[i]->icon(), step.data()[i]);
      EXPECT_EQ(choicePanel->m_supsects[i]->sprite, step.suspects()[i]);
    }
    // The shown list has four entries while this one keeps three, so the match was not inserted
    // into the step's own list.
    EXPECT_EQ(step.m_fakeData.size(), 3u) << "the step's own candidates stay as set";
    ChoiceAutoPlayer& player = Player(step, true);
    // Stops at the first frame with a result, while the sound and the mark can still be observed;
    // 300 bounds the wait if nobody decides.
    ASSERT_TRUE(world().world().StepUntil([this] { return !world().results.empty(); }, 300));
    EXPECT_TRUE(AudioMrg::instance()->IsPlaying("discover"));
    EXPECT_EQ(ChoiceEffects(), 1u);
    // One more second with the player still running would expose a second tap or a second result.
    StepSeconds(1.0);
    EXPECT_EQ(world().results, std::vector<bool>{true});
    EXPECT_EQ(player.taps(), 1);
    EXPECT_EQ(step.GetMinigameType(), "Choice");
  }
  EXPECT_EQ(places, (std::set<int32_t>{0, 1, 2, 3}));
}

TEST_F(ChoiceTest, TheSameSeedPutsTheMatchingCandidateInTheSamePlace) {
  // Only the number is kept, so nothing of the first step is used after its world is torn down.
  const int32_t first = StartChoice({}, 77).trueIndex();
  TearDown();
  SetUp();
  EXPECT_EQ(StartChoice({}, 77).trueIndex(), first);
}

TEST_F(ChoiceTest, AWrongTapLosesAndAfterTheSecondChanceTheNextTapDecidesAgain) {
  // secondTap is the place tapped after the second chance; results is the whole list by then,
  // including the first loss.
  struct Case {
    const char* name;
    int32_t secondTap;
    std::vector<bool> results;
  };
  // The match stands at 2 in both cases, so a tap on 2 adds true and a tap on 3 adds false after
  // the first false.
  const Case cases[] = {
      {"the match next", 2, {false, true}},
      {"a wrong one again", 3, {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ChoiceMinigameManager& step = StartChoice({}, SeedFor(2));
    ASSERT_EQ(step.trueIndex(), 2);
    // Tap aims at the button's present position on the screen, so the opening glides must be over
    // first.
    Opened();
    Tap(Candidate(0));
    Step();
    ASSERT_EQ(world().results, std::vector<bool>{false});
    EXPECT_TRUE(*Level::continued);
    // This is the matching candidate, so a step that still listened would add a true here.
    Tap(Candidate(2));
    Step();
    EXPECT_EQ(world().results, std::vector<bool>{false}) << "the lost step waits for the second chance";

    GrantSecondChance();
    Tap(Candidate(c.secondTap));
    Step();
    EXPECT_EQ(world().results, c.results);
  }
}

TEST_F(ChoiceTest, TheBuiltInPlayerLosesOnPurposeAndWinsAfterTheSecondChance) {
  ChoiceMinigameManager& step = StartChoice({}, SeedFor(3));
  ChoiceAutoPlayer& player = Player(step, false);
  StepSeconds(1.5);
  ASSERT_EQ(world().results, std::vector<bool>{false});
  GrantSecondChance();
  // No frame runs between the grant and this switch, so the player's next tap already goes to the
  // match.
  player.chooseMatch = true;
  StepSeconds(0.5);
  EXPECT_EQ(world().results, (std::vector<bool>{false, true}));
  EXPECT_EQ(player.taps(), 2);
}

TEST_F(ChoiceTest, ATapDuringAFadeNeitherMarksNorDecides) {
  ChoiceMinigameManager& step = StartChoice({}, SeedFor(1));
  Opened();
  world().StartFade();
  Tap(Candidate(step.trueIndex()));
  Step(5);
  EXPECT_EQ(ChoiceEffects(), 0u);
  EXPECT_TRUE(world().results.empty());

  world().EndFade();
  // The same tap as before, now counted, which shows that the fade alone held the first one back.
  Tap(Candidate(step.trueIndex()));
  Step();
  EXPECT_EQ(ChoiceEffects(), 1u);
  EXPECT_EQ(world().results, std::vector<bool>{true});
}

TEST_F(ChoiceTest, TheTitleNamesFingerprintsWhenOneIsFirstAndIsAPlaceholderWhenEmpty) {
  struct Case {
    const char* name;
    content::ChoiceStepParams params;
    int32_t place;
    const char* language;
    std::string title;
  };
  content::ChoiceStepParams weaponFirst = Weapons();
  weaponFirst.fakeData = {"revolver", "fingerprint_01", "fingerprint_02"};
  content::ChoiceStepParams fingerprintAmongWeapons = Weapons();
  fingerprintAmongWeapons.realData = "fingerprint_04";
  // The title follows the candidate shown first, not the match. With fingerprint_04 among weapons,
  // place 0 puts it first and gives the fingerprint title, while place 1 leaves revolver first and
  // gives the other one.
  const Case cases[] = {
      {"fingerprints, in English", {}, 2, "en", "CHOOSE THE MATCHING FINGERPRINT"},
      {"fingerprints, in Chinese", {}, 0, "zh", "选择一样的指纹"},
      {"a fingerprint shown first", fingerprintAmongWeapons, 0, "en", "CHOOSE THE MATCHING FINGERPRINT"},
      {"a fingerprint not first", fingerprintAmongWeapons, 1, "en", "CHOOSE THE RIGHT ONE"},
      {"a weapon first among fingerprints", weaponFirst, 3, "en", "CHOOSE THE RIGHT ONE"},
      {"weapons, in Chinese", Weapons(), 1, "zh", "选择一样的证据"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // The language must be set before the step starts, because the title is compared right after
    // its first frame. It is shared by the whole program, so it is put back to English at the end
    // of the round.
    platform::Localization::SetLanguage(c.language);
    ChoiceMinigameManager& step = StartChoice(c.params, SeedFor(c.place));
    ASSERT_EQ(step.trueIndex(), c.place);
    EXPECT_EQ(choicePanel->m_titleText->text, c.title);
    platform::Localization::SetLanguage("en");
  }
}

TEST_F(ChoiceTest, AnEmptyTranslationShowsThePlaceholderInCapitals) {
  platform::Localization::LoadTable("en", platform::Json::parse(R"({"choice_title": "", "other": "x"})"));
  ChoiceMinigameManager& step = StartChoice(Weapons(), SeedFor(1));
  // The step itself reports the empty text, so the words on the panel below come from the panel's
  // side.
  EXPECT_EQ(step.title(), "");
  EXPECT_EQ(choicePanel->m_titleText->text, "CHOOSE THE RIGHT ONE");
}

TEST_F(ChoiceTest, WithFewerThanThreeOtherCandidatesTheMatchingOneStaysInsideTheList) {
  content::ChoiceStepParams params;
  params.fakeData = {"fingerprint_01", "fingerprint_05"};
  params.fakeSuspects = {"vilain-4", "vilain-21"};
  // The seed that would put it in the fourth place.
  ChoiceMinigameManager& step = StartChoice(params, SeedFor(3));
  // The draw gives 3, but with two others the last valid index is 2, so the match is held there.
  EXPECT_EQ(step.trueIndex(), 2) << "right after the other two";
  ASSERT_EQ(step.data().size(), 3u);
  EXPECT_EQ(step.data()[2], step.m_realData);
  EXPECT_EQ(step.suspects()[2], step.m_realSuspect);
  EXPECT_EQ(choicePanel->m_model->sprite, step.m_realData);
  ChoiceAutoPlayer& player = Player(step, true);
  StepSeconds(2.0);
  EXPECT_EQ(player.taps(), 1);
  EXPECT_EQ(world().results, std::vector<bool>{true});
}

}  // namespace
}  // namespace identificationtest
