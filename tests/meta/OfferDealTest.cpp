// The deal of the offer cards: which kind of special offer comes when, which cases the cards
// offer, the three rising rewards and the best offer, card 0's price and buttons, the video
// unlocks of card 0, the special-offer events and the start of the chosen case.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/AssetLookups.h"
#include "data/Constant.h"
#include "data/GameDatas.h"
#include "game/FXManager.h"
#include "game/GamePanel.h"
#include "meta/MainPanel.h"
#include "meta/MissionPanel.h"
#include "meta/OfferCard.h"
#include "platform/core/Screen.h"
#include "platform/host/ScriptedPublisherHost.h"
#include "platform/io/Localization.h"
#include "tests/meta/HubFixture.h"
#include "tests/services/ServiceTestDevices.h"
#include "ui/PushButton.h"

namespace hubtest {
namespace {

using Tarvel::OfferCard;
using Tarvel::Scene::MainScene::UI::MainPanel;

const std::string kStrip = "Canvas/Panels/MainPanel/Offers/Strip/";

// The path of the card itself. Card below adds the slash for reaching its parts.
std::string CardObject(int k) { return kStrip + "OfferCard" + std::to_string(k); }
std::string Card(int k) { return CardObject(k) + "/"; }

// Sets up a deal through the saved data and then plays it by taps. The usual order is Open, then
// the finished count and gems, then Deal, since the cards are dealt and their buttons chosen from
// what is saved at that moment.
class OfferDealTest : public HubFixture {
 protected:
  void Open(const std::string& channel = "vivo") {
    // The probe provider must be chosen before the scene boots, so it is set in a hook ahead of
    // OpenMainScene. It records the events that EventsOf reads.
    beforeBoot = [] { servicetest::ProbeProvider::Use(servicetest::ProbeProvider::PROVIDERS::FACEBOOK); };
    OpenMainScene(channel);
  }
  MainPanel& panel() { return *ui().GetPanel<MainPanel>(); }
  // The case's HUD is up (with the case's first minigame panel over it, when the case has one).
  bool HudShown() {
    GamePanel* hud = ui().GetPanel<GamePanel>();
    return hud && hud->gameObject().activeInHierarchy();
  }
  OfferCard& card(int k) { return *panel().offerCard(k); }
  // Whether any part of the object at `path` lies on the screen (overlay canvases are in pixels).
  bool OnScreen(const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find(path);
    if (!object || !object->activeInHierarchy()) return false;
    auto corners = static_cast<platform::RectTransform&>(object->transform()).GetWorldCorners();
    const glm::vec2 size = platform::Screen::size();
    return corners[2].x > 0.0f && corners[0].x < size.x && corners[2].y > 0.0f && corners[0].y < size.y;
  }
  // A fresh deal, as on the way back from a case.
  void Deal() {
    // New cards are asked for before the panel is set up. The frames afterwards let the cards and
    // the strip come to rest.
    panel().SetRedoCardSetup();
    panel().SetupPanel();
    Frames(1.5);
  }
  void FinishFamousCases() {
    for (int32_t i = 0; i < 14; ++i) datas().SetFamousLevelFinished(i);
  }
  std::vector<int32_t> Offered() {
    std::vector<int32_t> offered;
    // Card 0 is included, even in an ordinary deal where it is sent away to the left.
    for (int k = 0; k < MainPanel::kCardCount; ++k) offered.push_back(card(k).levelIndex);
    return offered;
  }
  // Returns the parameters of the events with this key in the order they were sent. An empty
  // result means that none was sent.
  std::vector<platform::Json> EventsOf(const std::string& key) {
    std::vector<platform::Json> events;
    for (const platform::Json& event : servicetest::ProbeProvider::Events()) {
      if (event["key"] == key) events.push_back(event["parameters"]);
    }
    return events;
  }
};

TEST_F(OfferDealTest, TheKindOfDealFollowsTheFinishedCaseCount) {
  struct Case {
    int32_t finished;
    bool famousLeft;
    bool cold;
    bool famous;
  };
  // Every third finished case brings a cold case and every fifth a famous one. At 15 and 30 both
  // fit and the famous one wins, unless all famous cases are done, as in the second row for 15.
  // Zero brings neither, though it divides by both.
  const Case cases[] = {
      {0, true, false, false}, {3, true, true, false},   {5, true, false, true},  {6, true, true, false},
      {15, true, false, true}, {15, false, true, false}, {30, true, false, true}, {7, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("F = " + std::to_string(c.finished) + (c.famousLeft ? ", famous cases left" : ", famous all done"));
    Open();
    if (!c.famousLeft) FinishFamousCases();
    // Sets the count alone and marks no case as finished, so it steers the kind of deal without
    // using up cases.
    datas().levelFinishedCount(c.finished);
    Deal();
    EXPECT_EQ(panel().inColdCaseChance(), c.cold);
    EXPECT_EQ(panel().inFamousChance(), c.famous);
    const bool special = c.cold || c.famous;
    // A special deal opens on card 0 in the centre with the strip at 0. Otherwise card 0 is
    // already away to the left and the strip stands at card 1.
    EXPECT_EQ(card(0).m_rectPosLerp->currentIndex(), special ? OfferCard::kCentre : OfferCard::kLeft);
    EXPECT_EQ(panel().m_cardsParentRectLerp->currentIndex(), special ? 0 : 1);
    for (int k = 1; k < 4; ++k) EXPECT_EQ(card(k).m_rectPosLerp->currentIndex(), OfferCard::kCentre) << k;
    // Each case needs untouched saved data, so the scene is closed and opened anew.
    TearDown();
  }
}

TEST_F(OfferDealTest, TheFirstDealsFollowThePredefinedListExactly) {
  struct Case {
    int32_t finishedCases;
    std::vector<int32_t> offered;
  };
  // After n finished cases the deal is 4n to 4n + 3, in that order from card 0 to card 3.
  const Case cases[] = {{0, {0, 1, 2, 3}}, {1, {4, 5, 6, 7}}, {2, {8, 9, 10, 11}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finishedCases);
    Open();
    // The finished cases are taken from 40 up, outside the listed ones, so that they raise the
    // count without removing an expected offer.
    for (int32_t i = 0; i < c.finishedCases; ++i) datas().SetCaseFinished(40 + i);
    Deal();
    EXPECT_EQ(Offered(), c.offered);
    TearDown();
  }
}

TEST_F(OfferDealTest, LaterDealsOfferDifferentUnfinishedCasesAndRepeatOnlyOnceAllAreSolved) {
  Open();
  for (int32_t i = 0; i < 10; ++i) datas().SetCaseFinished(i);
  // One lucky deal would prove little, so the rule is checked over twenty.
  for (int round = 0; round < 20; ++round) {
    Deal();
    const std::vector<int32_t> offered = Offered();
    // Four distinct values in the set mean that no two cards share a case.
    EXPECT_EQ(std::set<int32_t>(offered.begin(), offered.end()).size(), 4u);
    for (int32_t index : offered) EXPECT_GE(index, 10) << "a finished case offered while others are left";
  }
  // Together with the first ten this finishes all fifty cases, so the deal has to fall back on
  // solved ones and still keep the four cards different.
  for (int32_t i = 10; i < 50; ++i) datas().SetCaseFinished(i);
  Deal();
  const std::vector<int32_t> offered = Offered();
  EXPECT_EQ(std::set<int32_t>(offered.begin(), offered.end()).size(), 4u) << "the panel never runs out of offers";
}

TEST_F(OfferDealTest, ACaseRefusedAtStartIsNeverDealt) {
  Open();
  // Case 1 of the first predefined deal and every case but 20 to 23 have broken content.
  for (int32_t i = 0; i < 50; ++i) {
    // A level is refused by its asset name, and the number in that name comes from
    // GetNewLevelIndex, not from the case index itself.
    if (i < 20 || i > 23) AssetLookups::RefuseLevel("NewLevel" + std::to_string(AssetLookups::GetNewLevelIndex(i)));
  }
  Deal();
  std::vector<int32_t> offered = Offered();
  // Exactly four usable cases are left for four cards, so every deal must consist of 20 to 23,
  // even the first, whose listed cases 0 to 3 are all refused.
  for (int32_t index : offered) EXPECT_TRUE(index >= 20 && index <= 23) << index;
  EXPECT_EQ(std::set<int32_t>(offered.begin(), offered.end()).size(), 4u);
  // Now the choice is between solved cases and refused ones, and the solved ones must come back.
  for (int32_t i = 20; i <= 23; ++i) datas().SetCaseFinished(i);
  Deal();
  offered = Offered();
  for (int32_t index : offered) EXPECT_TRUE(index >= 20 && index <= 23) << "solved again, never a refused one";
}

TEST_F(OfferDealTest, TheThreeRewardsRiseByBandAndTheHighestIsTheBestOffer) {
  Open();
  for (int round = 0; round < 20; ++round) {
    Deal();
    std::vector<int32_t> rewards;
    int best = 0;
    // Card 0 is left out: the three rewards and the best offer belong to cards 1 to 3.
    for (int k = 1; k < 4; ++k) {
      rewards.push_back(card(k).Level()->Reward);
      if (card(k).isBestOffer) ++best;
    }
    EXPECT_EQ(best, 1);
    // The cards hold the rewards in no fixed order, so they are sorted before the bands are
    // checked. The lowest is from 50 to 109, and each next one is at least 50 higher, so the
    // highest is from 150 to 319.
    std::sort(rewards.begin(), rewards.end());
    EXPECT_GE(rewards[0], 50);
    EXPECT_LT(rewards[0], 110);
    EXPECT_GE(rewards[1], rewards[0] + 50);
    EXPECT_LT(rewards[2], 320);
    EXPECT_GE(rewards[2], rewards[1] + 50);
    for (int k = 1; k < 4; ++k) {
      if (card(k).isBestOffer) {
        EXPECT_EQ(card(k).Level()->Reward, rewards[2]);
      }
      // The text must show the reward of the same level the card would start.
      EXPECT_EQ(TextAt(Card(k) + "Reward/Text"), std::to_string(card(k).Level()->Reward));
    }
  }
}

TEST_F(OfferDealTest, CardThreeAsTheBestOfferShowsNeitherPassNorBestOffer) {
  Open();
  bool seenBest = false, seenOther = false;
  // Deals until the best offer has been seen both on card 3 and elsewhere, with 40 deals as the
  // limit.
  for (int round = 0; round < 40 && !(seenBest && seenOther); ++round) {
    Deal();
    const bool best = card(3).isBestOffer;
    (best ? seenBest : seenOther) = true;
    // Card 3 is the last, so there is nothing to pass on to. Its button for revealing the best
    // offer makes sense only while another card holds that offer.
    EXPECT_FALSE(Shown(Card(3) + "NextButton"));
    EXPECT_EQ(Shown(Card(3) + "BestOfferButton"), !best);
    EXPECT_TRUE(Shown(Card(1) + "NextButton"));
    EXPECT_FALSE(Shown(Card(1) + "BestOfferButton"));
  }
  // Fails when one of the two situations never came up, so that the test cannot pass with half of
  // it unchecked.
  EXPECT_TRUE(seenBest && seenOther);
}

TEST_F(OfferDealTest, ColdCaseButtonsFollowTheGemsAtHand) {
  struct Case {
    uint64_t gems;
    bool accept;
  };
  // The price is 5 gems, so 4 is just too few and 5 is just enough.
  for (const Case& c : {Case{0, false}, Case{4, false}, Case{5, true}}) {
    SCOPED_TRACE(c.gems);
    Open();
    datas().levelFinishedCount(3);
    // Set before the deal, because the buttons of card 0 are chosen from the gems at hand then.
    datas().hardCurrencies(c.gems);
    Deal();
    ASSERT_TRUE(panel().inColdCaseChance());
    EXPECT_EQ(TextAt(Card(0) + "Price/Text"), "5");
    EXPECT_EQ(TextAt(Card(0) + "Reward/Text"), "1500");
    EXPECT_EQ(Shown(Card(0) + "AcceptButton"), c.accept);
    // Without enough gems the player gets two other ways: fetching gems, or unlocking by video.
    EXPECT_EQ(Shown(Card(0) + "GetGemsButton"), !c.accept);
    EXPECT_EQ(Shown(Card(0) + "UnlockButton"), !c.accept);
    EXPECT_FALSE(Shown(Card(0) + "FamousUnlockButton"));
    EXPECT_TRUE(Shown(Card(0) + "ColdHeader"));
    EXPECT_FALSE(Shown(Card(0) + "FamousHeader"));
    TearDown();
  }
}

// The header over a cold or famous card leaves the hint above the cards in sight.
TEST_F(OfferDealTest, TheSpecialCardsHeaderLeavesTheHintAboveTheCardsInSight) {
  auto rectOf = [](const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find(path);
    EXPECT_NE(object, nullptr) << path;
    return static_cast<platform::RectTransform&>(object->transform()).GetWorldCorners();
  };
  // Three finished cases bring the cold card and five the famous one, so both headers are
  // measured.
  for (int32_t finished : {3, 5}) {
    SCOPED_TRACE(finished == 3 ? "cold" : "famous");
    Open();
    datas().levelFinishedCount(finished);
    Deal();
    const char* header = finished == 3 ? "ColdHeader" : "FamousHeader";
    ASSERT_TRUE(Shown(Card(0) + header));
    const auto top = rectOf(Card(0) + header);
    const auto hint = rectOf("Canvas/Panels/MainPanel/Hint");
    // Compares the top edge of the header with the bottom edge of the hint. Touching is allowed,
    // overlapping is not.
    EXPECT_LE(top[2].y, hint[0].y) << "the header's top reaches into the hint";
    TearDown();
  }
}

TEST_F(OfferDealTest, TheNoThanksButtonComesThreeSecondsAfterTheCardShowsAndPasses) {
  Open();
  datas().levelFinishedCount(3);
  Deal();
  // Leaving the panel and coming back shows the card anew, so the three seconds count from here
  // and not from the deal, which has already used up some time.
  ui().OpenPanel<Tarvel::Scene::MainScene::UI::MissionPanel>(true, false);
  world().Step(1, kFrame);
  ui().ReOpenPreviousPanel();
  // Checks 2.8 s and then 3.2 s after the return, just before and just after the button is due.
  Frames(2.8);
  EXPECT_FALSE(Shown(Card(0) + "CloseButton"));
  Frames(0.4);
  ASSERT_TRUE(Shown(Card(0) + "CloseButton"));
  Tap(Card(0) + "CloseButton");
  Frames(1.0);
  // Passing leaves the same layout as an ordinary deal: card 0 to the left and the strip at card
  // 1.
  EXPECT_EQ(card(0).m_rectPosLerp->currentIndex(), OfferCard::kLeft);
  EXPECT_EQ(panel().m_cardsParentRectLerp->currentIndex(), 1);
  EXPECT_TRUE(panel().CanClick());
}

TEST_F(OfferDealTest, PassingBringsTheNextCardAndTheVideoRevealsTheBestOffer) {
  Open();
  Deal();
  Tap(Card(1) + "NextButton");
  // Clicks are blocked while the cards slide, so a quick second tap cannot pass two cards at once.
  EXPECT_FALSE(panel().CanClick());
  Frames(1.0);
  EXPECT_TRUE(panel().CanClick());
  EXPECT_EQ(panel().m_cardsParentRectLerp->currentIndex(), 2);
  Tap(Card(2) + "NextButton");
  Frames(1.0);
  EXPECT_EQ(panel().m_cardsParentRectLerp->currentIndex(), 3);
  // The place of the best offer varies between deals. When it is on card 3 there is no button to
  // press, so the rest cannot be tested with this deal.
  if (card(3).isBestOffer) GTEST_SKIP() << "this deal's last card is already the best";
  Tap(Card(3) + "BestOfferButton");
  Frames(1.0);
  EXPECT_EQ(CallsOf("openAd").back(), "shop_vora");
  int best = 0;
  for (int k = 1; k < 4; ++k) {
    if (card(k).isBestOffer) best = k;
  }
  // The strip goes back to the best card, and that card returns to the centre although it was
  // passed before.
  EXPECT_EQ(panel().m_cardsParentRectLerp->currentIndex(), best);
  EXPECT_EQ(card(best).m_rectPosLerp->currentIndex(), OfferCard::kCentre);
  EXPECT_TRUE(Shown(Card(best) + "AcceptButton"));
  // Once revealed, the best offer can be accepted but no longer passed.
  EXPECT_FALSE(Shown(Card(best) + "NextButton"));
  EXPECT_TRUE(panel().CanClick());
}

// Revealing the best offer from the last card sends the cards after the best one away too:
// none may come to rest over it, or the player's press lands on a case they did not pay for.
TEST_F(OfferDealTest, TheRevealedBestOfferIsTheCaseThePressStarts) {
  Open();
  Deal();
  // Needs the best offer on card 1, so that both other cards come after it. It deals again up to
  // twenty times to get there.
  for (int deal = 0; deal < 20 && !card(1).isBestOffer; ++deal) Deal();
  ASSERT_TRUE(card(1).isBestOffer) << "no deal with the best offer on card 1";
  Tap(Card(1) + "NextButton");
  Frames(1.0);
  Tap(Card(2) + "NextButton");
  Frames(1.0);
  Tap(Card(3) + "BestOfferButton");
  Frames(1.0);
  for (int k = 0; k < MainPanel::kCardCount; ++k) {
    SCOPED_TRACE(k);
    // Looks at what is really on the screen: a card resting over card 1 would take the press meant
    // for it.
    EXPECT_EQ(OnScreen(CardObject(k)), k == 1);
  }
  // Read before the press, while the card still shows the offer that is about to start.
  const int32_t index = card(1).levelIndex;
  Tap(Card(1) + "AcceptButton");
  ASSERT_TRUE(world().StepUntil([this] { return HudShown(); }, 300, kFrame));
  EXPECT_EQ(ui().GetPanel<GamePanel>()->currentLevelIndex(), index);
}

// While the screen darkens on a chosen case, the cards sent away leave the view rather than
// sliding over the chosen one.
TEST_F(OfferDealTest, TheChosenCardStandsAloneWhileTheScreenFades) {
  struct Case {
    const char* name;
    int32_t finished;  // 3: a cold-case chance, card 0 shown
    int chosen;
    double wait;  // a paid special case starts 1.75 s after the press
  };
  // The cold case is paid for with gems, so its start is delayed. The ordinary card starts its
  // case without that wait.
  const Case cases[] = {{"card 1 of an ordinary deal", 0, 1, 0.0}, {"card 0 of a cold-case chance", 3, 0, 1.75}};
  Open();
  // Covers the cold case's price of 5, so that card 0 shows its accept button.
  datas().hardCurrencies(50);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    datas().levelFinishedCount(c.finished);
    Deal();
    Tap(Card(c.chosen) + "AcceptButton");
    // Stops 0.05 s before the fade begins, when the other cards must already be out of view. For
    // the cold case that is 2.2 s after the press.
    Frames(c.wait + 0.45);  // the fade starts 0.5 s after the case does
    for (int k = 0; k < MainPanel::kCardCount; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(OnScreen(CardObject(k)), k == c.chosen);
    }
    // Waits for the fade to end as well as for the HUD, so that the tap on the home button is not
    // made during the fade.
    ASSERT_TRUE(world().StepUntil([this] { return HudShown() && !*FXManager::IsFading; }, 300, kFrame));
    // Goes back to the main panel, so that the next case is dealt in the same scene.
    Tap("Canvas/Panels/GamePanel/HomeButton");
    ASSERT_TRUE(
        world().StepUntil([this] { return ui().currentPanel() == &panel() && !*FXManager::IsFading; }, 600, kFrame));
  }
}

TEST_F(OfferDealTest, AcceptingARegularCardStartsItsCaseThroughTheHud) {
  Open();
  Deal();
  // Kept from before the press to compare with the case that the HUD reports.
  const int32_t index = card(1).levelIndex;
  Tap(Card(1) + "AcceptButton");
  ASSERT_TRUE(world().StepUntil([this] { return HudShown(); }, 300, kFrame));
  EXPECT_EQ(ui().GetPanel<GamePanel>()->currentLevelIndex(), index);
  EXPECT_EQ(ui().GetPanel<GamePanel>()->caseType(), CaseType::NormalCase);
  EXPECT_TRUE(EventsOf("ColdCase").empty()) << "an ordinary deal sends no special-offer event";
}

TEST_F(OfferDealTest, PayingForAColdCaseStartsItAndRefusingItIsReported) {
  Open();
  datas().levelFinishedCount(3);
  datas().hardCurrencies(12);
  Deal();
  // Taken while the card still holds the case. The event must carry this same name.
  const std::string caseName = card(0).Level()->caseType;
  Tap(Card(0) + "AcceptButton");
  // The price is taken at the press, before the wait: 12 - 5 = 7.
  EXPECT_EQ(datas().hardCurrencies(), 7u);
  // 1.5 s is still inside the wait of 1.75 s, so the case must not have begun.
  Frames(1.5);
  EXPECT_NE(ui().currentPanel(), ui().GetPanel<GamePanel>()) << "the paid case waits 1.75 s";
  ASSERT_TRUE(world().StepUntil([this] { return HudShown(); }, 300, kFrame));
  EXPECT_EQ(ui().GetPanel<GamePanel>()->caseType(), CaseType::ColdCase);
  Frames(0.5);
  const std::vector<platform::Json> events = EventsOf("ColdCase");
  // Exactly one event may be sent: the choice is reported once, even though the start follows
  // later.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["CaseName"], caseName);
  EXPECT_EQ(events[0]["Status"], "Accepted");
}

TEST_F(OfferDealTest, AcceptingAnotherCardReportsTheSpecialOfferRefused) {
  Open();
  // 15 divides by both 3 and 5, and the famous case takes precedence.
  datas().levelFinishedCount(15);
  Deal();
  ASSERT_TRUE(panel().inFamousChance());
  const std::string caseName = Constant::GetFamousLevelConfig(card(0).levelIndex)->caseType;
  // Passes card 0 by calling the handler, which spares the three-second wait for its close button.
  panel().OnClickNext(0);
  Frames(1.0);
  // Starting another case is what settles the special offer as refused.
  Tap(Card(1) + "AcceptButton");
  Frames(0.5);
  const std::vector<platform::Json> events = EventsOf("FamousCase");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["CaseName"], caseName);
  EXPECT_EQ(events[0]["Status"], "Refused");
}

TEST_F(OfferDealTest, TheThirdFamousVideoUnlocksAndStartsTheFamousCase) {
  Open();
  datas().levelFinishedCount(15);
  Deal();
  ASSERT_TRUE(panel().inFamousChance());
  const int32_t famous = card(0).levelIndex;
  // No gems are given in this test, so the card offers videos and gems for sale, and no accept
  // button.
  EXPECT_EQ(TextAt(Card(0) + "FamousUnlockButton/Text"), "0/3");
  EXPECT_TRUE(Shown(Card(0) + "GetGemsButton"));
  EXPECT_FALSE(Shown(Card(0) + "AcceptButton"));
  EXPECT_TRUE(Shown(Card(0) + "FamousHeader"));
  // The first two videos raise the counter and leave the player on the card. The third unlocks the
  // case and starts it without another press.
  for (const char* shown : {"1/3", "2/3"}) {
    Tap(Card(0) + "FamousUnlockButton");
    Frames(0.5);
    EXPECT_EQ(TextAt(Card(0) + "FamousUnlockButton/Text"), shown);
    EXPECT_NE(ui().currentPanel(), ui().GetPanel<GamePanel>());
  }
  Tap(Card(0) + "FamousUnlockButton");
  ASSERT_TRUE(world().StepUntil([this] { return HudShown(); }, 300, kFrame));
  EXPECT_TRUE(datas().GetFamousLevelUnlocked(famous));
  EXPECT_EQ(ui().GetPanel<GamePanel>()->caseType(), CaseType::FamousCase);
  EXPECT_EQ(ui().GetPanel<GamePanel>()->currentLevelIndex(), famous);
  // The balance is still zero, so the unlock by video has cost no gems.
  EXPECT_EQ(datas().hardCurrencies(), 0u);
}

TEST_F(OfferDealTest, AFamousCasePaidForAndLostStartsAgainFree) {
  Open();
  datas().levelFinishedCount(15);
  datas().hardCurrencies(40);
  Deal();
  const int32_t famous = card(0).levelIndex;
  // Writes the unlock straight into the saved data, which leaves the state of a case that was paid
  // for before but not solved.
  datas().SetFamousLevelUnlocked(famous);
  // The card was filled before the unlock was saved, so it is set up again to show the new price.
  card(0).InitSpecialMode(true);
  EXPECT_EQ(TextAt(Card(0) + "Price/Text"), platform::Localization::Get("free"));
  Tap(Card(0) + "AcceptButton");
  // All 40 gems must remain, though there are enough of them to pay with.
  EXPECT_EQ(datas().hardCurrencies(), 40u);
  // The limit is part of the check: at 60 frames a second 120 frames are 2 s, while a paid start
  // would wait 1.75 s and another 0.5 s before the fade.
  ASSERT_TRUE(world().StepUntil([this] { return HudShown(); }, 120, kFrame))
      << "an unlocked famous case starts at once";
}

TEST_F(OfferDealTest, AFailedVideoLeavesTheCardAsItWas) {
  Open();
  datas().levelFinishedCount(3);
  Deal();
  // Every video fails from here on. It is set after the deal, so the card itself is dealt as
  // usual.
  host().SetAds(platform::AdsMode::Fail);
  panel().OnClickUnlockRV();
  Frames(0.5);
  // A failed video must give the clicks back, or the panel would stay locked.
  EXPECT_TRUE(panel().CanClick());
  EXPECT_EQ(TextAt(Card(0) + "Price/Text"), "5");
  // The player has no gems here, so an accept button would mean that the failed video had unlocked
  // the case after all.
  EXPECT_FALSE(Shown(Card(0) + "AcceptButton"));
  EXPECT_NE(ui().currentPanel(), ui().GetPanel<GamePanel>());
}

TEST_F(OfferDealTest, AColdCaseUnlockedByVideoStartsFree) {
  Open();
  datas().levelFinishedCount(3);
  Deal();
  Tap(Card(0) + "UnlockButton");
  // Checks the name passed with the video, which differs from the one used for revealing the best
  // offer.
  EXPECT_EQ(CallsOf("openAd").back(), "mission_vora");
  // As with the unlocked famous case, the short limit shows that the wait of a paid start is
  // skipped.
  ASSERT_TRUE(world().StepUntil([this] { return HudShown(); }, 120, kFrame));
  EXPECT_EQ(ui().GetPanel<GamePanel>()->caseType(), CaseType::ColdCase);
  EXPECT_EQ(datas().hardCurrencies(), 0u);
}

}  // namespace
}  // namespace hubtest
