#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"

using platform::CanvasGroup;

namespace {

// A canvas > panel > card > picture, with a group on the panel and one on the card.
class CanvasGroupFixture : public uitest::UiFixture {
 protected:
  CanvasGroupFixture()
      : canvas(MakeCanvas()),
        panel(MakeImage("Panel", canvas.transform(), {0, 0}, {800, 800})),
        card(MakeImage("Card", panel.transform(), {0, 0}, {400, 400})),
        picture(MakeImage("Picture", card.transform(), {0, 0}, {100, 100})),
        panelGroup(panel.gameObject().AddComponent<CanvasGroup>()),
        cardGroup(card.gameObject().AddComponent<CanvasGroup>()) {}

  platform::Canvas& canvas;
  platform::Image& panel;
  platform::Image& card;
  platform::Image& picture;
  CanvasGroup& panelGroup;
  CanvasGroup& cardGroup;
};

}  // namespace

TEST_F(CanvasGroupFixture, AlphaMultipliesDownTheHierarchyUntilAGroupIgnoresItsParents) {
  panelGroup.alpha = 0.5f;
  cardGroup.alpha = 0.5f;
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(picture.transform()), 0.25f);
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(panel.transform()), 0.5f);
  Frame();
  ASSERT_EQ(device.draws.size(), 3u);
  EXPECT_EQ(device.draws[2].vertices[0].color.a, 64) << "the picture is drawn at a quarter";

  cardGroup.ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(picture.transform()), 0.5f);
  cardGroup.ignoreParentGroups = false;
  panelGroup.SetEnabled(false);
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(picture.transform()), 0.5f) << "a disabled group counts for nothing";
}

TEST_F(CanvasGroupFixture, InteractionNeedsEveryGroupAboveUntilOneIgnoresItsParents) {
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(picture.transform()));
  panelGroup.interactable = false;
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(picture.transform()));
  cardGroup.ignoreParentGroups = true;
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(picture.transform()));
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(panel.transform()));
}
