/*
 * Builds the collection screen under a given root and connects it to its panel: three tabs laid
 * over each other, a row of tab buttons, and an invisible layer that blocks presses. The famous
 * and VIP tabs show pages of cards with arrows and dots, while the classic tab scrolls one long
 * grid. Each tab receives its containers and card prefabs here; this code creates no cards itself.
 * The panel's lists of tabs, buttons and highlights run in parallel, so index 0 is famous, 1 is
 * VIP and 2 is classic in each.
 */
#include "content/scenes/CollectionScreenBuilder.h"

#include <string>

#include "content/scenes/CollectionCardBuilder.h"
#include "content/scenes/Skin.h"
#include "meta/ClassicTab.h"
#include "meta/FamousPanel.h"
#include "meta/FamousTab.h"
#include "meta/VIPTab.h"
#include "platform/core/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/DragScrollArea.h"
#include "ui/PushButton.h"

namespace content {
namespace {

using platform::Color;
using platform::RectTransform;
using platform::UiWidgets;
using Tarvel::UI::PushButton;
namespace menu = Tarvel::Scene::MainScene::UI;

constexpr glm::vec4 kTabBorder{30.0f, 30.0f, 30.0f, 30.0f};
constexpr glm::vec2 kTabSize{330.0f, 110.0f};
// Negative heights are measured down from the screen's top edge, where the tab row, header and
// dots are anchored.
constexpr float kTabsY = -445.0f;
constexpr float kHeaderY = -570.0f;  // the solved count and the arrows
constexpr float kDotsY = -650.0f;
// Two rows of cards need 2 x 530 + 20 = 1080 units. With 680 kept above and 160 below, they
// exactly fill a root 1920 high.
constexpr float kPageTop = -680.0f;    // the top of the first row of cards
constexpr float kPageBottom = 160.0f;  // above the publisher's banner
constexpr glm::vec2 kCardSpacing{30.0f, 20.0f};
constexpr Color kTabBar{0.78f, 0.12f, 0.14f, 1.0f};

// Both pointers refer to objects owned by the tree; the panel takes them over into its lists.
struct TabButton {
  PushButton* button = nullptr;
  platform::GameObject* highlight = nullptr;
};

// A tab: a flat tab, and on the tab in view a raised one with a bar under its label, drawn
// over its neighbours, so the tab in view reads by its shape as well as by its colour.
TabButton BuildTabButton(RectTransform& row, int index, const std::string& term) {
  // Index 1 is the middle: the tabs land at x -340, 0 and 340, each 330 wide with a gap of 10. The
  // formula centres three tabs only.
  const float x = (static_cast<float>(index) - 1.0f) * (kTabSize.x + 10.0f);
  RectTransform& rect = UiWidgets::Rect("Tab" + std::to_string(index), row, {0.5f, 0.5f}, {x, 0.0f}, kTabSize);
  platform::Image& flat = Skin::Image(rect, "ui/tab_off", kTabBorder);
  auto& button = rect.gameObject().AddComponent<PushButton>();
  button.targetGraphic = flat;
  RectTransform& label = UiWidgets::Rect("Text", rect, {0.5f, 0.5f}, {0.0f, 0.0f}, kTabSize - glm::vec2(40.0f, 30.0f));
  button.m_text = Skin::Label(label, Skin::Term(term), Skin::kLabelSize, Skin::kInk);

  // Ten wider and twenty taller than the flat tab, and moved up by 10, so the bottoms line up and
  // the raised tab stands 20 higher.
  RectTransform& raised =
      UiWidgets::Rect("Highlight", rect, {0.5f, 0.5f}, {0.0f, 10.0f}, kTabSize + glm::vec2(10.0f, 20.0f));
  Skin::Image(raised, "ui/tab_on", kTabBorder).raycastTarget = false;
  // The raised tab covers the flat one's label, so it needs a copy of its own. A change of wording
  // has to reach both.
  Skin::Label(UiWidgets::Rect("Text", raised, {0.5f, 0.5f}, {0.0f, 4.0f}, kTabSize - glm::vec2(40.0f, 30.0f)),
              Skin::Term(term), Skin::kLabelSize, Skin::kInk);
  RectTransform& bar = UiWidgets::Rect("Bar", raised, {0.5f, 0.0f}, {0.0f, 18.0f}, {kTabSize.x - 120.0f, 10.0f});
  UiWidgets::Fill(bar, kTabBar);
  raised.gameObject().SetActive(false);
  return {&button, &raised.gameObject()};
}

// The count of solved cases of a tab: the busted stamp's word and "3/14".
platform::Text& CompletionPlate(RectTransform& tab) {
  // Inside the 560 wide plate the label spans 20 to 320 and the count 340 to 540. Only the count
  // is returned, since the label never changes here.
  RectTransform& plate = UiWidgets::Rect("Completion", tab, {0.5f, 1.0f}, {0.0f, kHeaderY}, {560.0f, 90.0f});
  Skin::Plate(plate);
  Skin::Label(UiWidgets::Rect("Label", plate, {0.0f, 0.5f}, {170.0f, 0.0f}, {300.0f, 76.0f}),
              Skin::Term("collection_busted"), Skin::kTextSize, Color::White(), platform::TextAnchor::MiddleRight);
  return Skin::Label(UiWidgets::Rect("Count", plate, {1.0f, 0.5f}, {-120.0f, 0.0f}, {200.0f, 76.0f}), "0/0",
                     Skin::kTitleSize - 8, Skin::kGold);
}

// Tabs fill the same area and start inactive, so none shows until one is switched on.
RectTransform& TabRoot(RectTransform& root, const std::string& name) {
  RectTransform& tab = UiWidgets::Stretched(name, root);
  tab.gameObject().SetActive(false);
  return tab;
}

// The cards of a page, two by two, under the header.
RectTransform& PageGrid(RectTransform& tab) {
  RectTransform& page = UiWidgets::Stretched("Cards", tab);
  // On a stretched rect the offsets move the edges: a negative maximum pulls the top down, a
  // positive minimum lifts the bottom.
  page.SetOffsetMax({0.0f, kPageTop});
  page.SetOffsetMin({0.0f, kPageBottom});
  auto& grid = page.gameObject().AddComponent<platform::GridLayoutGroup>();
  grid.cellSize = CollectionCardBuilder::kPhotoCardSize;
  grid.spacing = kCardSpacing;
  grid.columns = 2;
  return page;
}

// A template because it only relies on the tab having the fields m_navBtns, m_pagePointParent and
// m_pagePointPrefab. The arrows and dots go under the tab's own root, so they disappear with it.
template <class Tab>
void BuildPaging(Tab& tab, RectTransform& root) {
  PushButton& previous =
      Skin::IconButton("PreviousButton", root, {0.5f, 1.0f}, {-430.0f, kHeaderY}, 120.0f, "button_blue", "back");
  PushButton& next =
      Skin::IconButton("NextButton", root, {0.5f, 1.0f}, {430.0f, kHeaderY}, 120.0f, "button_blue", "back");
  // The back arrow points left: mirrored, it points to the next page.
  next.m_icon->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  // The order is previous, then next.
  tab.m_navBtns = {previous, next};
  RectTransform& dots = UiWidgets::Rect("PagePoints", root, {0.5f, 1.0f}, {0.0f, kDotsY}, {400.0f, 50.0f});
  auto& row = dots.gameObject().AddComponent<platform::HorizontalLayoutGroup>();
  row.spacing = 20.0f;
  row.childAlignment = platform::TextAnchor::MiddleCenter;
  // The row only places the dots and leaves their size alone. A 26 wide dot and a spacing of 20
  // put the centres 46 apart, which is also the gold disc's full size, so it never reaches past
  // its neighbour's centre. Nine dots take 394 of the 400 units.
  row.childControlWidth = false;
  row.childControlHeight = false;
  row.childForceExpandWidth = false;
  row.childForceExpandHeight = false;
  tab.m_pagePointParent = dots;
  tab.m_pagePointPrefab = CollectionCardBuilder::PagePoint();
}

menu::FamousTab& BuildFamousTab(RectTransform& root) {
  RectTransform& rect = TabRoot(root, "FamousTab");
  auto& tab = rect.gameObject().AddComponent<menu::FamousTab>();
  tab.m_caseCompletionTxt = CompletionPlate(rect);
  tab.m_famousCaseContainer = PageGrid(rect);
  tab.m_famousCardPrefab = CollectionCardBuilder::FamousCard();
  BuildPaging(tab, rect);
  return tab;
}

menu::VIPTab& BuildVIPTab(RectTransform& root) {
  RectTransform& rect = TabRoot(root, "VIPTab");
  auto& tab = rect.gameObject().AddComponent<menu::VIPTab>();
  tab.m_caseCompletionTxt = CompletionPlate(rect);
  tab.m_caseContainer = PageGrid(rect);
  tab.m_cardPrefab = CollectionCardBuilder::VIPCard();
  BuildPaging(tab, rect);
  return tab;
}

// The fifty regular cases in three columns, scrolled under the finger.
menu::ClassicTab& BuildClassicTab(RectTransform& root) {
  RectTransform& rect = TabRoot(root, "ClassicTab");
  auto& tab = rect.gameObject().AddComponent<menu::ClassicTab>();
  tab.m_caseCompletionTxt = CompletionPlate(rect);
  RectTransform& area = UiWidgets::Stretched("Gallery", rect);
  // With no page dots to clear, the gallery starts 60 higher than the card pages, at 620 below the
  // top.
  area.SetOffsetMax({0.0f, kPageTop + 60.0f});
  area.SetOffsetMin({0.0f, kPageBottom});
  auto& scroll = area.gameObject().AddComponent<Tarvel::UI::DragScrollArea>();
  // Anchored and pivoted at the top with no height yet, so the list grows downwards from the top
  // of the area. Fifty cards in three columns make 17 rows, or 17 x 350 + 16 x 20 = 6270 units.
  RectTransform& list = UiWidgets::Rect("Cases", area, {0.5f, 1.0f}, {0.0f, 0.0f}, {1040.0f, 0.0f});
  list.SetPivot({0.5f, 1.0f});
  auto& grid = list.gameObject().AddComponent<platform::GridLayoutGroup>();
  grid.cellSize = CollectionCardBuilder::kClassicCardSize;
  grid.spacing = {15.0f, 20.0f};
  grid.columns = 3;
  scroll.m_content = list;
  scroll.m_grid = grid;
  tab.m_classicCaseContainer = list;
  tab.m_classicCardPrefab = CollectionCardBuilder::ClassicCard();
  return tab;
}

// Takes every press while a video plays or a case is on its way.
void BuildBlocker(menu::FamousPanel& panel, RectTransform& root) {
  // The fill has zero alpha, so the layer is invisible even while active. It starts inactive, or
  // nothing below it could be pressed.
  RectTransform& blocker = UiWidgets::Stretched("BlockClick", root);
  UiWidgets::Fill(blocker, Color::Black().WithAlpha(0.0f));
  panel.m_blockClickGO = blocker.gameObject();
  blocker.gameObject().SetActive(false);
}

}  // namespace

// Run this once per panel: the tab list is replaced, but buttons and highlights are appended, so a
// second run would leave six of each against three tabs.
void CollectionScreenBuilder::Build(menu::FamousPanel& panel, RectTransform& root) {
  RectTransform& tabs = UiWidgets::Stretched("Tabs", root);
  panel.m_famousTab = BuildFamousTab(tabs);
  panel.m_vipTab = BuildVIPTab(tabs);
  menu::ClassicTab& classic = BuildClassicTab(tabs);
  panel.m_tabContainers = {panel.m_famousTab->gameObject(), panel.m_vipTab->gameObject(), classic.gameObject()};

  RectTransform& row = UiWidgets::Rect("TabButtons", root, {0.5f, 1.0f}, {0.0f, kTabsY}, {1060.0f, 140.0f});
  // Must keep the order of the tab containers above, or a button would carry the label of another
  // tab.
  const char* terms[] = {"collection_famous", "collection_vip", "collection_classic"};
  for (int i = 0; i < 3; ++i) {
    TabButton tab = BuildTabButton(row, i, terms[i]);
    panel.m_tabsButtons.emplace_back(tab.button);
    panel.m_tabBtnHighlightedContainers.emplace_back(tab.highlight);
  }
  // Comes last so that the blocker lies over the tabs and their buttons.
  BuildBlocker(panel, root);
}

}  // namespace content
