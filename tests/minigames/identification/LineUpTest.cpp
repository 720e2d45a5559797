// The line-up through the finger: the clues on their cards, one tap on a suspect decides
// (won for the guilty one), a wrong tap loses and after a second chance the next tap decides
// again, a tap during a fade does nothing, and the cards open one after another.
#include "minigames/identification/LineUpAutoPlayer.h"
#include "platform/core/GameObject.h"
#include "tests/minigames/identification/IdentificationFixture.h"

namespace identificationtest {
namespace {

// Plays line-up steps frame by frame and judges them by the recorded results, the marks on the
// screen and the state of the panel's cards. StartLineUp builds the panel and the step, after
// which either the automatic player made by Player or a finger aimed at Suspect does the choosing.
// The guilty place is set through the params, so no seeding is needed. Tests with several rounds
// rebuild the world for each, so results and marks start empty.
class LineUpTest : public IdentificationFixture {
 protected:
  // The reference stays usable while frames run, so a test can change chooseGuilty between two
  // taps.
  LineUpAutoPlayer& Player(LineUpMinigameManager& step, bool chooseGuilty) {
    auto& player = platform::GameObject::Create("AutoPlayer").AddComponent<LineUpAutoPlayer>();
    player.minigame = step;
    player.chooseGuilty = chooseGuilty;
    return player;
  }
  // Valid only after StartLineUp, which sets the panel pointer.
  platform::Component& Suspect(int index) { return *lineUpPanel->m_suspects[static_cast<size_t>(index)]; }
};

TEST_F(LineUpTest, TappingTheGuiltySuspectWinsWhereverHeStands) {
  for (int32_t guilty = 0; guilty < 4; ++guilty) {
    SCOPED_TRACE(guilty);
    TearDown();
    SetUp();
    content::LineUpStepParams params;
    params.trueIndex = guilty;
    LineUpMinigameManager& step = StartLineUp(params);
    LineUpAutoPlayer& player = Player(step, true);
    // Waiting for the result, not for a fixed time, lets the mark be counted before it has had
    // time to vanish.
    ASSERT_TRUE(world().world().StepUntil([this] { return !world().results.empty(); }, 300));
    EXPECT_EQ(ChoiceEffects(), 1u) << "the choice is marked where the finger chose";
    StepSeconds(1.0);
    EXPECT_EQ(world().results, std::vector<bool>{true});
    EXPECT_EQ(player.taps(), 1) << "one tap decides";
    EXPECT_EQ(step.GetMinigameType(), "LineUp");
  }
}

TEST_F(LineUpTest, TheCluesFoundShowOnTheirCardsAndACardWithoutClueStaysEmpty) {
  content::LineUpStepParams params;
  // Two clues for three cards, so the last card has nothing to show and its image must be
  // disabled, not merely blank.
  params.clues = {"clues/glove", "clues/ring"};
  StartLineUp(params);
  ASSERT_EQ(lineUpPanel->m_clues.size(), 3u);
  EXPECT_EQ(lineUpPanel->m_clues[0]->sprite, Picture("clues/glove"));
  EXPECT_EQ(lineUpPanel->m_clues[1]->sprite, Picture("clues/ring"));
  EXPECT_TRUE(lineUpPanel->m_clues[1]->enabled());
  EXPECT_FALSE(lineUpPanel->m_clues[2]->enabled());
}

TEST_F(LineUpTest, AWrongTapLosesAndAfterTheSecondChanceTheNextTapDecidesAgain) {
  struct Case {
    const char* name;
    bool secondTapGuilty;
    std::vector<bool> results;
  };
  const Case cases[] = {
      {"the guilty one next", true, {false, true}},
      {"a wrong one again", false, {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    content::LineUpStepParams params;
    params.trueIndex = 1;
    LineUpMinigameManager& step = StartLineUp(params);
    LineUpAutoPlayer& player = Player(step, false);
    StepSeconds(1.5);
    ASSERT_EQ(world().results, std::vector<bool>{false}) << "the built-in player lost on purpose";
    EXPECT_TRUE(*Level::continued) << "the case has used its one tolerated loss";
    // The player is still running during this second, so an unchanged count shows that it holds
    // back once the step is decided.
    StepSeconds(1.0);
    EXPECT_EQ(player.taps(), 1) << "a decided step takes no more taps";

    GrantSecondChance();
    // Set before the next frame runs, so the second tap already follows the new choice. With true
    // the list becomes false, true; with false it becomes false, false.
    player.chooseGuilty = c.secondTapGuilty;
    StepSeconds(0.5);
    EXPECT_EQ(world().results, c.results);
    EXPECT_EQ(player.taps(), 2);
  }
}

TEST_F(LineUpTest, ATapDuringAFadeNeitherMarksNorDecides) {
  StartLineUp();
  Opened();
  world().StartFade();
  // With the default params the suspect at 0 is the guilty one, as the win at the end shows, so
  // this tap would have won without the fade.
  Tap(Suspect(0));
  Step(5);
  EXPECT_EQ(ChoiceEffects(), 0u);
  EXPECT_TRUE(world().results.empty());

  world().EndFade();
  Tap(Suspect(0));
  Step();
  EXPECT_EQ(ChoiceEffects(), 1u);
  EXPECT_EQ(world().results, std::vector<bool>{true});
}

TEST_F(LineUpTest, TheTitleAndCardsOpenOneAfterAnotherATenthOfASecondApart) {
  StartLineUp();
  const auto& lerps = lineUpPanel->m_sizeLerps;
  ASSERT_EQ(lerps.size(), 4u);
  // Takes a fresh snapshot at each call: 0 for an entry still closed, 1 for one that has begun to
  // open, with the title first.
  auto indices = [&lerps] {
    std::vector<int> shown;
    for (const auto& lerp : lerps) shown.push_back(lerp->currentIndex());
    return shown;
  };
  // The first frame has run: the title is opening, the cards wait closed.
  EXPECT_EQ(indices(), (std::vector<int>{1, 0, 0, 0}));
  // The first card is due 0.1 s after the title. The next step of 0.2 s covers the other two, due
  // at 0.2 s and 0.3 s.
  StepSeconds(0.1);
  EXPECT_EQ(indices(), (std::vector<int>{1, 1, 0, 0}));
  StepSeconds(0.2);
  EXPECT_EQ(indices(), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_FALSE(lineUpPanel->OnBackAction()) << "the player cannot back out of the line-up";
}

}  // namespace
}  // namespace identificationtest
