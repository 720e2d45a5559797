// The photo cards of the most-wanted screen in the real main scene: what a famous and a VIP
// card offer in each state, unlocking by videos, paying in gems (strictly more than the
// price), the rank a VIP case opens at, starting a case from its card, and the classic
// gallery's solved and unsolved cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ApplicationManager.h"
#include "data/CaseType.h"
#include "data/Constant.h"
#include "data/GameDatas.h"
#include "game/FXManager.h"
#include "game/GamePanel.h"
#include "meta/ClassicPhotoCard.h"
#include "meta/ClassicTab.h"
#include "meta/MoneyTopCanvas.h"
#include "platform/core/Utf8.h"
#include "platform/host/ScriptedPublisherHost.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/meta/CollectionFixture.h"
#include "ui/DragScrollArea.h"
#include "ui/PushButton.h"

namespace hubtest {
namespace {

using Tarvel::FamousPhotoCard;
using Tarvel::VIPPhotoCard;

class CollectionCardsTest : public CollectionFixture {
 protected:
  // The buttons a card shows: video, pay and play.
  struct Offer {
    bool video;
    bool pay;
    bool play;
    // Not a button but the stamp of a solved case; it is kept here so that one comparison covers
    // everything a card can show.
    bool busted;
  };
  // The two card classes name their play button differently, so one overload for each maps its
  // fields onto the same Offer and the tests can compare both kinds alike.
  static Offer OfferOf(const FamousPhotoCard& card) {
    return {Shown(card.m_rvUnlockButton.get()), Shown(card.m_payButton.get()),
            Shown(card.m_playWithoutPayingButton.get()), Shown(card.m_bustedGO.get())};
  }
  static Offer OfferOf(const VIPPhotoCard& card) {
    return {Shown(card.m_rvUnlockButton.get()), Shown(card.m_payButton.get()), Shown(card.m_playBtn.get()),
            Shown(card.m_bustedGO.get())};
  }
  // Compares field by field with non-fatal checks, so one run reports every wrong button by its
  // name.
  static void ExpectOffer(const Offer& shown, const Offer& expected) {
    EXPECT_EQ(shown.video, expected.video) << "video button";
    EXPECT_EQ(shown.pay, expected.pay) << "pay button";
    EXPECT_EQ(shown.play, expected.play) << "play button";
    EXPECT_EQ(shown.busted, expected.busted) << "busted stamp";
  }
  GamePanel& game() { return *ui().GetPanel<GamePanel>(); }
  Tarvel::Scene::MainScene::UI::ClassicTab& classicTab() {
    // Tab containers and tab buttons share their order: 0 famous, 1 VIP, 2 classic.
    return *panel().m_tabContainers.at(2)->GetComponent<Tarvel::Scene::MainScene::UI::ClassicTab>();
  }
};

TEST_F(CollectionCardsTest, AFamousCardOffersVideosAndGemsUntilItIsUnlockedThenPlayThenTheStamp) {
  struct Case {
    const char* name;
    int videos;
    bool bought;
    bool done;
    Offer offer;
    // Null where the card no longer offers videos, and the count text is then not checked.
    const char* count;
  };
  // A row's place in the table is also its case id. A page holds four cards, so rows 0 to 3 are on
  // the first page and row 4 is the first card of the second.
  const std::vector<Case> cases = {
      {"locked", 0, false, false, {true, true, false, false}, "0/3"},
      {"two videos", 2, false, false, {true, true, false, false}, "2/3"},
      {"three videos", 3, false, false, {false, false, true, false}, nullptr},
      {"bought", 0, true, false, {false, false, true, false}, nullptr},
      {"solved", 0, true, true, {false, false, false, true}, nullptr},
  };
  Open();
  for (size_t k = 0; k < cases.size(); ++k) {
    const int32_t id = static_cast<int32_t>(k);
    // The states are written before the tab is shown, so the cards are filled from them. Three
    // videos alone unlock a case, without SetFamousLevelUnlocked being called here.
    for (int v = 0; v < cases[k].videos; ++v) datas().IncreaseFamousLevelRVCount(id);
    if (cases[k].bought) datas().SetFamousLevelUnlocked(id);
    if (cases[k].done) datas().SetFamousLevelFinished(id);
  }
  ShowFamous();
  // Goes one page forward and back again, so the checks below also cover cards that are filled
  // anew after paging.
  TapOn(*famousTab().m_navBtns.at(1));
  Frames(1.0);
  TapOn(*famousTab().m_navBtns.at(0));
  Frames(1.0);
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(cases[k].name);
    ExpectOffer(OfferOf(famousCard(k)), cases[k].offer);
    if (cases[k].count) {
      EXPECT_EQ(Text(famousCard(k).m_rVCountTxt.get()), cases[k].count);
    }
    EXPECT_EQ(Text(famousCard(k).m_rewardTxt.get()), std::to_string(ApplicationManager::GetFamousReward()));
  }
  EXPECT_EQ(Text(famousCard(0).m_vilainNameTxt.get()),
            platform::Utf8::ToUpper(Constant::GetFamousLevelConfig(0)->characterName));
  EXPECT_EQ(Text(famousCard(0).m_hardPriceTxt.get()), std::to_string(ApplicationManager::GetFamousHardPrice()));
  // The fifth case is solved: the next page shows it stamped.
  TapOn(*famousTab().m_navBtns.at(1));
  Frames(1.0);
  SCOPED_TRACE(cases[4].name);
  // famousCard counts places on the page in sight, not case ids: after paging, place 0 holds case
  // 4.
  ExpectOffer(OfferOf(famousCard(0)), cases[4].offer);
}

TEST_F(CollectionCardsTest, ThreeFamousVideosUnlockTheCaseForGood) {
  Open();
  ShowFamous();
  // Only the first two videos are counted here. The third one, below, unlocks the case and takes
  // the video button away.
  for (const char* count : {"1/3", "2/3"}) {
    TapOn(*famousCard(1).m_rvUnlockButton);
    // Checked before any further frames run, while the video's result is still on its way; the
    // half second after it lets the result arrive and frees the screen.
    EXPECT_FALSE(panel().CanClick()) << "the screen waits for the video";
    EXPECT_EQ(CallsOf("openAd").back(), Constant::famousPanel_1);
    Frames(0.5);
    EXPECT_TRUE(panel().CanClick());
    EXPECT_EQ(Text(famousCard(1).m_rVCountTxt.get()), count);
  }
  TapOn(*famousCard(1).m_rvUnlockButton);
  Frames(0.5);
  EXPECT_TRUE(datas().GetFamousLevelUnlocked(1));
  ExpectOffer(OfferOf(famousCard(1)), {false, false, true, false});
  EXPECT_EQ(datas().GetFamousLevelRVCount(0), 0) << "only the pressed card's case counts the video";
  // Opening the screen again shows that the unlock is read back from the data and is not merely a
  // state of the card that was pressed.
  Reopen();
  ExpectOffer(OfferOf(famousCard(1)), {false, false, true, false});
}

TEST_F(CollectionCardsTest, AFailedVideoGrantsNothingAndTheScreenTakesPressesAgain) {
  Open();
  ShowVIP();
  datas().diamonds(10);
  // The diamonds are the player's rank, and VIP cards offer buttons only from their rank on. The
  // rank was raised after the tab was shown, so the page has to be filled again.
  vipTab().RefreshPage();
  host().SetAds(platform::AdsMode::Fail);
  TapOn(*vipCard(0).m_rvUnlockButton);
  Frames(0.5);
  EXPECT_TRUE(panel().CanClick());
  EXPECT_EQ(Constant::GetRVNum(0), 0);
  EXPECT_EQ(Text(vipCard(0).m_rVCountTxt.get()), "0/4");
}

TEST_F(CollectionCardsTest, TheFamousPayButtonWantsMoreGemsThanThePrice) {
  Open();
  const uint64_t price = static_cast<uint64_t>(ApplicationManager::GetFamousHardPrice());
  datas().hardCurrencies(price);
  ShowFamous();
  EXPECT_FALSE(famousCard(2).m_payButton->isInteractable());
  // Calls the handler directly, past the disabled button, because the handler must refuse on its
  // own when the gems only equal the price.
  famousCard(2).OnClickPayButton();
  // Longer than the 1.5 seconds a bought case waits, so a case started by mistake would be seen by
  // the check below.
  Frames(2.5);
  EXPECT_EQ(datas().hardCurrencies(), price);
  EXPECT_FALSE(datas().GetFamousLevelUnlocked(2));
  EXPECT_FALSE(CaseStarted());

  // One gem over the price is the smallest sum that buys, and it leaves exactly 1. The page is
  // refreshed because the button's state is set when the card is filled.
  datas().hardCurrencies(price + 1);
  famousTab().RefreshPage();
  ASSERT_TRUE(famousCard(2).m_payButton->isInteractable());
  TapOn(*famousCard(2).m_payButton);
  EXPECT_EQ(datas().hardCurrencies(), 1u);
  EXPECT_TRUE(datas().GetFamousLevelUnlocked(2)) << "a bought famous case stays unlocked";
  EXPECT_FALSE(famousCard(2).m_payButton->isInteractable());
  // Stops just short of the 1.5 seconds between purchase and start, so no fade may have begun yet.
  Frames(1.4);
  EXPECT_FALSE(*FXManager::IsFading) << "the case waits a moment and a half after the purchase";
  ASSERT_TRUE(WaitForCase());
  EXPECT_EQ(game().caseType(), CaseType::FamousCase);
  EXPECT_EQ(game().currentLevelIndex(), 2);
}

TEST_F(CollectionCardsTest, AnUnlockedFamousCaseStartsAtOnceWithTheTopBarsHidden) {
  Open();
  datas().SetFamousLevelUnlocked(3);
  datas().hardCurrencies(500);
  ShowFamous();
  TapOn(*famousCard(3).m_playWithoutPayingButton);
  // A case that is already unlocked has no purchase delay, so it gets a tight limit: 1.5 seconds
  // would not hold that delay and the fade as well.
  ASSERT_TRUE(WaitForCase(1.5));
  EXPECT_FALSE(ui().GetTopCanvas<Tarvel::MoneyTopCanvas>()->Visible());
  EXPECT_EQ(game().caseType(), CaseType::FamousCase);
  EXPECT_EQ(game().currentLevelIndex(), 3);
  EXPECT_EQ(datas().hardCurrencies(), 500u);
}

TEST_F(CollectionCardsTest, APayPressDuringAFadeChargesNothing) {
  Open();
  datas().hardCurrencies(500);
  // Rank 10 is past the rank 4 at which VIP case 0 opens, and 500 gems cover its price, so only
  // the fade can refuse the second press.
  datas().diamonds(10);
  ShowFamous();
  FXManager::Instance()->FadeIn(0.0f, false);
  // One step is run after the call so that the fade counts as under way before the handler is
  // tried.
  world().Step();
  ASSERT_TRUE(*FXManager::IsFading);
  famousCard(0).OnClickPayButton();
  EXPECT_EQ(datas().hardCurrencies(), 500u);
  EXPECT_FALSE(datas().GetFamousLevelUnlocked(0));
  FXManager::Instance()->FadeOut(false);
  // The first fade has to be over before the tab button is tapped, as that tap must really lead to
  // the VIP page. A second fade is then raised for the VIP card.
  Frames(2.0);
  TapOn(*panel().m_tabsButtons.at(1));
  Frames(1.0);
  FXManager::Instance()->FadeIn(0.0f, false);
  world().Step();
  vipCard(0).OnClickPayButton();
  EXPECT_EQ(datas().hardCurrencies(), 500u);
  // Runs well past the 1.5 second delay of a purchase, so a case started late by either press
  // would show.
  Frames(3.0);
  EXPECT_FALSE(CaseStarted());
}

TEST_F(CollectionCardsTest, AVIPCaseShowsTheRankItOpensAtUntilThePlayerReachesIt) {
  struct Case {
    const char* language;
    uint64_t rank;
    size_t card;
    const char* rankText;  // shown below the rank, else the buttons
    const char* count;
    const char* price;
  };
  // Case 0 opens at rank 4: at 3 it names the rank, at 4 it shows the buttons. Case 3 opens at 7
  // in the same way. Videos and price vary separately: cases 0 and 2 both want four videos but
  // cost 50 and 60.
  const std::vector<Case> cases = {
      {"zh", 3, 0, "等级4解锁", nullptr, nullptr}, {"en", 3, 0, "Unlocks at LVL 4", nullptr, nullptr},
      {"zh", 4, 0, nullptr, "0/4", "50"},          {"zh", 6, 3, "等级7解锁", nullptr, nullptr},
      {"en", 7, 3, nullptr, "0/5", "60"},          {"en", 7, 2, nullptr, "0/4", "60"},
  };
  Open("vivo");
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " rank " + std::to_string(c.rank) + " case " + std::to_string(c.card));
    // Language and rank are set before the screen is shown or reopened, because the card's texts
    // are made when it is filled.
    platform::Localization::SetLanguage(c.language);
    datas().diamonds(c.rank);
    if (first) {
      ShowVIP();
    } else {
      // Later rows come back to the VIP tab directly, with no tab press in between, so the card
      // can be read at once.
      Reopen("main_vip");
    }
    first = false;
    const VIPPhotoCard& card = vipCard(c.card);
    EXPECT_EQ(Shown(card.m_unlockLevelTxt.get()), c.rankText != nullptr);
    EXPECT_EQ(Shown(card.m_buttonContainer.get()), c.rankText == nullptr);
    if (c.rankText) {
      EXPECT_EQ(Text(card.m_unlockLevelTxt.get()), c.rankText);
    }
    if (c.count) {
      EXPECT_EQ(Text(card.m_rVCountTxt.get()), c.count);
    }
    if (c.price) {
      EXPECT_EQ(Text(card.m_hardPriceTxt.get()), c.price);
    }
    // Reaching the rank only brings the video and pay buttons. Playing still needs an unlock, so
    // the play button stays hidden in all rows, while the reward is shown in all of them.
    EXPECT_FALSE(Shown(card.m_playBtn.get()));
    EXPECT_EQ(Text(card.m_rewardTxt.get()), std::to_string(ApplicationManager::GetVipCaseReward()));
  }
}

TEST_F(CollectionCardsTest, OnTheCommonChannelEveryUnsolvedVIPCaseOffersItsPlay) {
  Open("common");
  datas().SetVIPLevelDone(2);
  ShowVIP();
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    // No rank is set in this test, so the play button owes nothing to it. Case 2 is solved and
    // shows the stamp in its place.
    ExpectOffer(OfferOf(vipCard(k)), k == 2 ? Offer{false, false, false, true} : Offer{false, false, true, false});
    EXPECT_FALSE(Shown(vipCard(k).m_unlockLevelTxt.get())) << "every rank sees the buttons there";
  }
  TapOn(*vipTab().m_navBtns.at(1));
  Frames(1.0);
  ExpectOffer(OfferOf(vipCard(0)), {false, false, true, false});
}

TEST_F(CollectionCardsTest, VIPVideosCountTowardsTheirCaseUntilItOpens) {
  Open();
  // Rank 7 is just enough for case 3, which wants five videos: four are counted in the loop and
  // the fifth opens it.
  datas().diamonds(7);
  ShowVIP();
  for (const char* count : {"1/5", "2/5", "3/5", "4/5"}) {
    TapOn(*vipCard(3).m_rvUnlockButton);
    EXPECT_EQ(CallsOf("openAd").back(), Constant::famousPanel_vip);
    Frames(0.5);
    EXPECT_EQ(Text(vipCard(3).m_rVCountTxt.get()), count);
  }
  // At 4/5 the card still offers both ways, so videos already watched don't take the gem price
  // away.
  ExpectOffer(OfferOf(vipCard(3)), {true, true, false, false});
  TapOn(*vipCard(3).m_rvUnlockButton);
  Frames(0.5);
  ExpectOffer(OfferOf(vipCard(3)), {false, false, true, false});
  // The neighbouring case's count is still 0, so the five videos went to the pressed card's case
  // alone.
  EXPECT_EQ(Constant::GetRVNum(2), 0);
  TapOn(*vipCard(3).m_playBtn);
  ASSERT_TRUE(WaitForCase(1.5));
  EXPECT_EQ(game().caseType(), CaseType::VIPCase);
  EXPECT_EQ(game().currentLevelIndex(), 3);
}

TEST_F(CollectionCardsTest, GemsPayForOneVIPPlayAndTheCardOffersItsUnlocksAgainAfterwards) {
  Open();
  datas().diamonds(7);
  // Exactly the price of case 3. The direct handler call below must take nothing; with 61 the
  // purchase goes through and leaves 1.
  datas().hardCurrencies(60);
  ShowVIP();
  EXPECT_FALSE(vipCard(3).m_payButton->isInteractable()) << "exactly the price is not enough";
  vipCard(3).OnClickPayButton();
  EXPECT_EQ(datas().hardCurrencies(), 60u);
  datas().hardCurrencies(61);
  vipTab().RefreshPage();
  EXPECT_TRUE(vipCard(3).m_payButton->isInteractable());
  EXPECT_TRUE(vipCard(0).m_payButton->isInteractable());
  TapOn(*vipCard(3).m_payButton);
  EXPECT_EQ(datas().hardCurrencies(), 1u);
  ASSERT_TRUE(WaitForCase());
  EXPECT_EQ(game().caseType(), CaseType::VIPCase);
  EXPECT_EQ(game().currentLevelIndex(), 3);
  EXPECT_FALSE(Constant::IsVIPUnlock(3)) << "the gems paid for one play only";
  // As on the way back from the case, lost: the collection again.
  ui().OpenPanel<FamousPanel>(true, false);
  Frames(1.0);
  // A VIP purchase is not stored as an unlock, unlike a famous one, so the card is back at videos
  // and gems.
  ExpectOffer(OfferOf(vipCard(3)), {true, true, false, false});
  EXPECT_FALSE(vipCard(3).m_payButton->isInteractable()) << "one gem left is not enough";
  // A purchase blocks presses until its case starts, and coming back to the collection has to lift
  // that block.
  EXPECT_TRUE(panel().CanClick());
}

// A second card pressed while a bought case waits its moment and a half would take that
// case's place, and the gems would have paid for nothing.
TEST_F(CollectionCardsTest, WhileABoughtCaseWaitsNoOtherCardStartsACase) {
  Open();
  datas().diamonds(7);
  datas().hardCurrencies(100);
  // Case 5 is unlocked, so nothing about the case itself would keep it from starting.
  datas().SetFamousLevelUnlocked(5);
  ShowVIP();
  TapOn(*vipCard(1).m_payButton);
  Frames(0.3);
  EXPECT_FALSE(panel().CanClick());
  // Raises the play event as a card would, with no delay, which goes round the disabled clicks.
  // Case 5 would start ahead of the bought one if the event were obeyed, so its receiver has to
  // refuse it.
  Tarvel::FamousPhotoCard::onPlayButtonClicked->Invoke(5, 0.0f);
  ASSERT_TRUE(WaitForCase());
  EXPECT_EQ(game().caseType(), CaseType::VIPCase);
  EXPECT_EQ(game().currentLevelIndex(), 1);
  // Gives a second start that was merely put off the time to show itself.
  Frames(2.0);
  EXPECT_EQ(game().caseType(), CaseType::VIPCase);
  EXPECT_EQ(game().currentLevelIndex(), 1);
}

TEST_F(CollectionCardsTest, TheClassicGalleryShowsSolvedCasesWithTheirCulpritAndTheOthersUnknown) {
  Open();
  datas().SetCaseFinished(0);
  datas().SetCaseFinished(46);
  ShowFamous();
  TapOn(*panel().m_tabsButtons.at(2));
  Frames(1.0);
  const auto& cards = classicTab().cards();
  ASSERT_EQ(cards.size(), 50u);
  struct Case {
    int32_t id;
    bool solved;
  };
  // The ids take in both ends of the list and both solved cases. An id serves as the place in the
  // gallery and as the row in the config.
  for (const Case& c : {Case{0, true}, Case{1, false}, Case{46, true}, Case{49, false}}) {
    SCOPED_TRACE(c.id);
    const Tarvel::ClassicPhotoCard& card = *cards[static_cast<size_t>(c.id)];
    const LevelConfig& row = *Constant::GetNewLevelConfig(c.id);
    EXPECT_EQ(card.caseId(), c.id);
    EXPECT_EQ(Text(card.m_caseName.get()), platform::Utf8::ToUpper(platform::Localization::Get(row.caseNameKey)));
    EXPECT_EQ(Text(card.m_culpritName.get()), c.solved ? platform::Utf8::ToUpper(row.characterName) : "???");
    for (const auto& stamp : card.m_bustedGOs) EXPECT_EQ(Shown(stamp.get()), c.solved);
  }
  // Solved while away: the gallery shows it on the way back.
  datas().SetCaseFinished(1);
  TapOn(*panel().m_tabsButtons.at(0));
  Frames(0.5);
  TapOn(*panel().m_tabsButtons.at(2));
  Frames(0.5);
  // `cards` refers to the tab's own list, so this reads what the tab holds now, after the way
  // back.
  EXPECT_EQ(Text(cards[1]->m_culpritName.get()),
            platform::Utf8::ToUpper(Constant::GetNewLevelConfig(1)->characterName));
  // Cases 0 and 46 from the start and case 1 since then make 3 of 50.
  EXPECT_EQ(Text(classicTab().m_caseCompletionTxt.get()), "3/50");
}

// Nothing clips the gallery, so it shows only the cards wholly inside its area; the finger
// scrolls it between its top and its bottom.
TEST_F(CollectionCardsTest, TheClassicGalleryScrollsUnderTheFingerAndShowsOnlyWholeCards) {
  Open();
  ShowFamous();
  TapOn(*panel().m_tabsButtons.at(2));
  Frames(1.0);
  const auto& cards = classicTab().cards();
  ASSERT_EQ(cards.size(), 50u);
  auto* area =
      platform::GameObject::Find(kCollections + "Tabs/ClassicTab/Gallery")->GetComponent<Tarvel::UI::DragScrollArea>();
  ASSERT_NE(area, nullptr);
  // Cards outside the area are hidden through their CanvasGroup's alpha, so the alpha is what
  // tells whether a card is in sight.
  auto visible = [&cards](size_t k) {
    return cards[k]->gameObject().GetComponent<platform::CanvasGroup>()->alpha > 0.5f;
  };
  EXPECT_TRUE(visible(0));
  EXPECT_FALSE(visible(49));
  EXPECT_EQ(area->scroll(), 0.0f);

  support::Finger finger(world());
  // Each drag covers 450 pixels, eight of them 3600, which is more than the list can scroll, so
  // the last ones push against the bottom and the offset must stop there.
  for (int k = 0; k < 8; ++k) {
    finger.Drag({270.0f, 150.0f}, {270.0f, 600.0f});
    Frames(0.1);
  }
  EXPECT_FLOAT_EQ(area->scroll(), area->MaxScroll()) << "the list stops at its bottom";
  // Without this the check above would also pass for a list that can't scroll at all, with both
  // values at 0.
  EXPECT_GT(area->MaxScroll(), 0.0f);
  EXPECT_TRUE(visible(49));
  EXPECT_FALSE(visible(0));

  // A shorter drag the other way, 150 pixels, shows that the list leaves its bottom at once and
  // that the extra pushes were not stored up.
  finger.Drag({270.0f, 600.0f}, {270.0f, 450.0f});
  Frames(0.1);
  EXPECT_LT(area->scroll(), area->MaxScroll());
  // Eight full drags back overshoot the top in the same way, so the offset must come to rest at
  // exactly 0.
  for (int k = 0; k < 8; ++k) {
    finger.Drag({270.0f, 600.0f}, {270.0f, 150.0f});
    Frames(0.1);
  }
  EXPECT_EQ(area->scroll(), 0.0f) << "and at its top";
  EXPECT_TRUE(visible(0));
}

}  // namespace
}  // namespace hubtest
