// The most-wanted screen in the real main scene: which tab the main panel's buttons open,
// the tab buttons, the famous and VIP pages (four cards a page, the empty slot after the
// last case, the dots and the arrows), the solved counts, and the way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "game/FXManager.h"
#include "meta/ClassicTab.h"
#include "meta/MainPanel.h"
#include "meta/PagePoint.h"
#include "tests/meta/CollectionFixture.h"
#include "ui/PushButton.h"

namespace hubtest {
namespace {

using Tarvel::Scene::MainScene::UI::MainPanel;

// The helpers take one index for a tab's button, container and highlight, so the three lists must
// keep the same order. Each call looks the panel up again and reads its members as they stand, and
// at() throws on an index outside the list instead of reading past it.
class FamousPanelTest : public CollectionFixture {
 protected:
  Tarvel::UI::PushButton& tabButton(int i) { return *panel().m_tabsButtons.at(static_cast<size_t>(i)); }
  bool TabShown(int i) { return Shown(panel().m_tabContainers.at(static_cast<size_t>(i)).get()); }
  bool HighlightShown(int i) { return Shown(panel().m_tabBtnHighlightedContainers.at(static_cast<size_t>(i)).get()); }
  // Slot 0 of either tab's arrow list leads to the previous page and slot 1 to the next. An arrow
  // counts as hidden also when a parent of it is inactive.
  bool PreviousShown(const std::vector<platform::Ref<Tarvel::UI::PushButton>>& nav) { return Shown(nav.at(0).get()); }
  bool NextShown(const std::vector<platform::Ref<Tarvel::UI::PushButton>>& nav) { return Shown(nav.at(1).get()); }
  // One flag per dot in page order, so comparing the whole vector also proves that no second dot
  // is lit.
  std::vector<bool> Focus(const std::vector<platform::Ref<Tarvel::PagePoint>>& points) {
    std::vector<bool> focus;
    for (const auto& point : points) focus.push_back(point->hasFocus());
    return focus;
  }
};

TEST_F(FamousPanelTest, TheMostWantedButtonOpensTheFamousTabAndTheVIPButtonTheVIPTab) {
  struct Case {
    const char* button;
    int tab;
  };
  Open();
  bool first = true;
  // The VIP tab comes first and again last, so each later opening has to replace the tab that the
  // one before left selected.
  for (const Case& c :
       {Case{"main_vip", FamousPanel::kVIPTabIndex}, Case{"main_most_wanted", FamousPanel::kFamousTabIndex},
        Case{"main_vip", FamousPanel::kVIPTabIndex}}) {
    SCOPED_TRACE(c.button);
    if (first) {
      // The first pass already stands on the main panel. The later ones must press the back button
      // first, because the button they tap belongs to the main panel.
      ShowFromButton(c.button);
    } else {
      Reopen(c.button);
    }
    first = false;
    EXPECT_EQ(panel().currentTab(), c.tab);
    // Checking all three tabs catches a previous tab left visible as well as a wrong one opened.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(TabShown(i), i == c.tab) << "tab " << i;
      EXPECT_EQ(HighlightShown(i), i == c.tab) << "tab " << i;
    }
    // The cover is lifted over the screen that opened.
    EXPECT_FALSE(*FXManager::IsFading);
    EXPECT_TRUE(panel().CanClick());
  }
}

TEST_F(FamousPanelTest, ATabButtonShowsItsTabAndIsDrawnOverTheOtherTabs) {
  Open();
  ShowFamous();
  for (int pressed : {2, 1, 0}) {
    SCOPED_TRACE(pressed);
    TapOn(tabButton(pressed));
    Frames(0.5);
    EXPECT_EQ(panel().currentTab(), pressed);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(TabShown(i), i == pressed) << "tab " << i;
      EXPECT_EQ(HighlightShown(i), i == pressed) << "tab " << i;
    }
    const platform::Transform& row = *tabButton(pressed).transform().parent();
    // Siblings are drawn in child order, so the last child of the row lies over its neighbours.
    EXPECT_EQ(tabButton(pressed).transform().GetSiblingIndex(), row.childCount() - 1);
  }
}

TEST_F(FamousPanelTest, TabButtonsDoNothingWhileTheScreenFades) {
  Open();
  ShowFamous();
  FXManager::Instance()->FadeIn(0.0f, false);
  world().Step();
  // Makes sure the fade is really on, so that a failure below speaks of the click and not of the
  // setup.
  ASSERT_TRUE(*FXManager::IsFading);
  // The handler is called directly, which tests the panel's own refusal whatever the cover does to
  // a finger.
  panel().OnClickTabButton(FamousPanel::kClassicTabIndex);
  EXPECT_EQ(panel().currentTab(), FamousPanel::kFamousTabIndex);
  EXPECT_TRUE(TabShown(FamousPanel::kFamousTabIndex));
}

TEST_F(FamousPanelTest, FamousPagesHoldFourCasesAndTheLastOneEndsWithAnEmptySlot) {
  Open();
  ShowFamous();
  // Fourteen cases in fours make three full pages and one of two, hence four dots.
  ASSERT_EQ(famousTab().m_pagePointList.size(), 4u) << "a dot per page of four";
  struct Page {
    std::vector<int32_t> cases;
    bool previous;
    bool next;
  };
  // The id -1 marks the empty slot. The last page stands at three cards, 12, 13 and the empty one,
  // and is not filled up to four.
  const std::vector<Page> pages = {{{0, 1, 2, 3}, false, true},
                                   {{4, 5, 6, 7}, true, true},
                                   {{8, 9, 10, 11}, true, true},
                                   {{12, 13, -1}, true, false}};
  for (size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p));
    // Page 0 is there on opening. Each later page is one tap on the next arrow from the page
    // before, so the pages must be walked in order.
    if (p > 0) {
      TapOn(*famousTab().m_navBtns.at(1));
      Frames(1.0);
    }
    EXPECT_EQ(famousTab().m_currentPage, static_cast<int32_t>(p));
    EXPECT_EQ(FamousPage(), pages[p].cases);
    EXPECT_EQ(PreviousShown(famousTab().m_navBtns), pages[p].previous);
    EXPECT_EQ(NextShown(famousTab().m_navBtns), pages[p].next);
    std::vector<bool> focus(4, false);
    focus[p] = true;
    EXPECT_EQ(Focus(famousTab().m_pagePointList), focus);
  }
  // Card 2 of the last page is the one with id -1: only its locked side may show, with neither
  // case content nor a busted mark.
  Tarvel::FamousPhotoCard& empty = famousCard(2);
  EXPECT_TRUE(Shown(empty.m_innerLockedParent.get()));
  EXPECT_FALSE(Shown(empty.m_innerParent.get()));
  EXPECT_FALSE(Shown(empty.m_bustedGO.get()));

  TapOn(*famousTab().m_navBtns.at(0));
  Frames(1.0);
  // Going back from page 3 to page 2 must bring four real cases again, with no empty slot carried
  // over.
  EXPECT_EQ(FamousPage(), (std::vector<int32_t>{8, 9, 10, 11}));
}

TEST_F(FamousPanelTest, VIPPagesHoldFourCasesThenTheFifthAndAnEmptySlot) {
  Open();
  ShowVIP();
  // Five VIP cases in fours need two pages: 0 to 3, then 4 alone with the empty slot behind it.
  ASSERT_EQ(vipTab().m_pagePointList.size(), 2u);
  EXPECT_EQ(VIPPage(), (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_FALSE(PreviousShown(vipTab().m_navBtns));
  EXPECT_TRUE(NextShown(vipTab().m_navBtns));
  TapOn(*vipTab().m_navBtns.at(1));
  Frames(1.0);
  EXPECT_EQ(VIPPage(), (std::vector<int32_t>{4, -1}));
  EXPECT_TRUE(PreviousShown(vipTab().m_navBtns));
  EXPECT_FALSE(NextShown(vipTab().m_navBtns));
  EXPECT_EQ(Focus(vipTab().m_pagePointList), (std::vector<bool>{false, true}));
  EXPECT_TRUE(Shown(vipCard(1).m_innerLockedParent.get()));
  // The empty slot has no case to start, so it must offer no play button.
  EXPECT_FALSE(Shown(vipCard(1).m_playBtn.get()));
}

TEST_F(FamousPanelTest, EachTabShowsItsSolvedCountAndStartsAgainAtItsFirstPage) {
  Open();
  // The progress is written before the screen opens. The three kinds get different numbers of
  // solved cases, two, one and three, so a tab that counted another kind's cases would show the
  // wrong figure.
  datas().SetFamousLevelFinished(3);
  datas().SetFamousLevelFinished(9);
  datas().SetVIPLevelDone(1);
  for (int32_t regular : {0, 7, 44}) datas().SetCaseFinished(regular);
  ShowFamous();
  EXPECT_EQ(Text(famousTab().m_caseCompletionTxt.get()), "2/14");
  // Leaves the famous tab on its second page, so that finding page 0 at the end proves a reset.
  TapOn(*famousTab().m_navBtns.at(1));
  Frames(1.0);
  TapOn(tabButton(FamousPanel::kVIPTabIndex));
  Frames(1.0);
  EXPECT_EQ(Text(vipTab().m_caseCompletionTxt.get()), "1/5");
  TapOn(tabButton(FamousPanel::kClassicTabIndex));
  Frames(1.0);
  auto* classic = panel().m_tabContainers.at(2)->GetComponent<Tarvel::Scene::MainScene::UI::ClassicTab>();
  EXPECT_EQ(Text(classic->m_caseCompletionTxt.get()), "3/50");
  TapOn(tabButton(FamousPanel::kFamousTabIndex));
  Frames(1.0);
  EXPECT_EQ(famousTab().m_currentPage, 0);
  EXPECT_EQ(FamousPage(), (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST_F(FamousPanelTest, ThePageCardsComeOneAfterAnotherATenthOfASecondApart) {
  Open();
  // Taps the button itself, because ShowFamous waits two seconds and by then the cards have
  // already grown.
  Tap(kBottomButtons + "main_most_wanted");
  // The timing below counts from the frame in which the card list fills, with up to 200 frames, a
  // little over three seconds, allowed for the cover.
  ASSERT_TRUE(world().StepUntil([this] { return !famousTab().m_currentPagefamousCards.empty(); }, 200, kFrame));
  auto scale = [this](size_t k) { return famousCard(k).transform().localScale().x; };
  Frames(0.05);
  EXPECT_GT(scale(0), 0.0f);
  EXPECT_EQ(scale(1), 0.0f) << "the second card waits for its turn";
  // Now 0.15 seconds in: the second card, due at 0.1, is growing, while the fourth, due at 0.3,
  // still has no size.
  Frames(0.1);
  EXPECT_GT(scale(1), 0.0f);
  EXPECT_EQ(scale(3), 0.0f);
  Frames(1.0);
  for (size_t k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(scale(k), 1.0f) << "card " << k;
}

TEST_F(FamousPanelTest, TheBackButtonLeadsBackToTheMainPanelUnderTheCover) {
  Open();
  ShowVIP();
  Tap(kCollections + "BackButton");
  // A single frame is enough for the press to start the fade, well before the panels change.
  world().Step();
  EXPECT_TRUE(*FXManager::IsFading);
  Frames(2.0);
  EXPECT_EQ(ui().currentPanel(), ui().GetPanel<MainPanel>());
  EXPECT_FALSE(*FXManager::IsFading);
  EXPECT_TRUE(ui().GetPanel<MainPanel>()->CanClick());
}

}  // namespace
}  // namespace hubtest
