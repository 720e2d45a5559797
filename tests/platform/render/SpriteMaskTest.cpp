/*
 * Checks which pixels of a sprite show through a mask whose alpha is cut off at a threshold. The
 * fixture sets up a fill and a mask, each a strip of four pixels, and the tests change the
 * cut-off, place, order or interaction. Shown() then builds the masked picture from the current
 * values and writes it as four characters to compare. One test asks the mask directly about points
 * of the world.
 */
#include "platform/render/SpriteMask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/MaskedSprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"

using platform::Color;
using platform::GameObject;
using platform::SpriteMask;
using platform::SpriteMaskInteraction;
using platform::SpriteRenderer;

namespace {

// A strip four pixels wide and one high, one world unit across, centred.
std::shared_ptr<platform::Sprite> Strip(const Color (&columns)[4]) {
  auto texture = std::make_shared<platform::Texture2D>(4, 1);
  for (int x = 0; x < 4; ++x) texture->SetPixel(x, 0, columns[x]);
  // Four pixels to the unit make the strip 1 wide and 0.25 high. Centred on 0, its pixels have
  // their middles at -0.375, -0.125, 0.125 and 0.375.
  return platform::Sprite::FromTexture(texture, 4.0f);
}

// The raw pointers refer to components owned by their game objects, so they hold only while those
// live in the world.
class SpriteMaskTest : public testing::Test {
 protected:
  SpriteMaskTest() {
    auto& fillObject = GameObject::Create("Fill");
    fill = &fillObject.AddComponent<SpriteRenderer>();
    const Color red[4] = {Color::Red(), Color::Red(), Color::Red(), Color::Red()};
    fill->sprite = Strip(red);
    fill->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    auto& maskObject = GameObject::Create("CircleMask");
    mask = &maskObject.AddComponent<SpriteMask>();
    // The alpha runs along the gauge, as it runs round a circular one.
    const Color gauge[4] = {Color(1, 1, 1, 0.125f), Color(1, 1, 1, 0.375f), Color(1, 1, 1, 0.625f),
                            Color(1, 1, 1, 0.875f)};
    mask->sprite = Strip(gauge);
  }

  // Which of the fill's four pixels show, "." for hidden and "#" for shown.
  std::string Shown() {
    // The fill's state is passed afresh on each call, but masked is kept between calls, so a
    // picture made earlier must not be shown once the mask or the fill has changed.
    platform::Texture2D* picture = masked.Picture(*fill->sprite, fill->transform().localToWorldMatrix(),
                                                  fill->maskInteraction, fill->sortingOrder);
    std::string out;
    for (int x = 0; x < 4; ++x) out += picture->GetPixel(x, 0).a > 0.0f ? '#' : '.';
    return out;
  }

  support::TestWorld world;
  SpriteRenderer* fill = nullptr;
  SpriteMask* mask = nullptr;
  platform::MaskedSprite masked;
};

}  // namespace

TEST_F(SpriteMaskTest, TheCutOffRevealsTheFillAsTheProgressGrows) {
  const std::pair<float, const char*> progress[] = {{0.0f, "...."}, {0.25f, "...#"}, {0.5f, "..##"}, {1.0f, "####"}};
  for (auto [p, shown] : progress) {
    SCOPED_TRACE(p);
    // A pixel shows where the mask's alpha passes the cut-off. Progress 0.25 gives a cut-off of
    // 0.75, which only 0.875 passes; 0.5 lets 0.625 through as well.
    mask->alphaCutoff = 1.0f - p;
    EXPECT_EQ(Shown(), shown);
  }
}

TEST_F(SpriteMaskTest, OutsideTheMaskIsTheOtherPart) {
  mask->alphaCutoff = 0.5f;
  fill->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  EXPECT_EQ(Shown(), "##..");
}

TEST_F(SpriteMaskTest, TheMaskShapesWhatLiesUnderItWhereverItIs) {
  mask->alphaCutoff = 0.0f;
  // The mask now spans 0 to 1, so it covers only the fill's two right pixels. Moving the fill by
  // the same half unit lines them up again.
  mask->transform().SetPosition({0.5f, 0, 0});
  EXPECT_EQ(Shown(), "..##");
  fill->transform().SetPosition({0.5f, 0, 0});
  EXPECT_EQ(Shown(), "####");
  fill->flipX = true;  // mirrored about its pivot, its pixels land on the same places
  EXPECT_EQ(Shown(), "####");
}

TEST_F(SpriteMaskTest, WithNoActiveMaskNothingIsInsideOne) {
  mask->gameObject().SetActive(false);
  EXPECT_EQ(Shown(), "....");
  fill->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  EXPECT_EQ(Shown(), "####");
}

TEST_F(SpriteMaskTest, AMaskWithARangeActsOnlyOnTheOrdersWithinIt) {
  mask->alphaCutoff = 0.0f;
  mask->isCustomRangeActive = true;
  // The back order is itself outside the range: a fill at order 1 is masked, and one at 0 is not.
  mask->backSortingOrder = 0;
  mask->frontSortingOrder = 2;
  fill->sortingOrder = 1;
  EXPECT_EQ(Shown(), "####");
  fill->sortingOrder = 3;
  EXPECT_EQ(Shown(), "....");
  fill->sortingOrder = 0;
  EXPECT_EQ(Shown(), "....");
}

TEST_F(SpriteMaskTest, AWorldPointIsCoveredWhereTheMasksAlphaPassesTheCutOff) {
  mask->alphaCutoff = 0.5f;
  // This point lies in the last pixel, whose alpha is 0.875; its mirror image at -0.4 meets 0.125.
  // The strip ends at 0.125 above its middle and 0.5 to the side.
  EXPECT_TRUE(mask->Covers({0.4f, 0, 0}));
  EXPECT_FALSE(mask->Covers({-0.4f, 0, 0}));
  EXPECT_FALSE(mask->Covers({0.4f, 0.2f, 0}));  // above the strip
  EXPECT_FALSE(mask->Covers({0.6f, 0, 0}));     // past its end
}
