// The parts the minigame screens and steps are built from: the opening glide of a bar, the
// title banner and ribbon that let touches through, a child object and a sprite on it.
#include <gtest/gtest.h>

#include <memory>

#include "content/minigames/MinigameParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiWidgets.h"
#include "support/TestWorld.h"

namespace {

using content::MinigameParts;

// GoogleTest builds a new fixture for every test, so each one starts with its own world and
// nothing made in one test is left for the next.
class MinigamePartsTest : public ::testing::Test {
 protected:
  // Every call creates another Canvas with a Panel stretched over it, so a test that wants two
  // parts under one parent has to keep the returned reference, as the title test does with root.
  platform::RectTransform& Screen() {
    return platform::UiWidgets::Stretched(
        "Panel", platform::GameObject::CreateWith<platform::RectTransform>("Canvas").transform());
  }

  support::TestWorld world;
};

TEST_F(MinigamePartsTest, ABarGlidesQuicklyFromNoHeightToItsOpenSize) {
  platform::RectTransform& bar = platform::UiWidgets::Rect("Bar", Screen(), {0.5f, 1.0f}, {0.0f, 0.0f}, {300, 80});
  RectTransformSizeLerp& glide = MinigameParts::OpeningGlide(bar, {300.0f, 80.0f});
  // Compares addresses, so an equal-looking copy of the bar would fail; the glide has to drive the
  // very rect it was given.
  EXPECT_EQ(glide.m_rect.get(), &bar);
  // A fatal check, because indexing a shorter vector in the lines below would be undefined
  // behaviour.
  ASSERT_EQ(glide.m_sizes.size(), 2u);
  EXPECT_EQ(glide.m_sizes[0], glm::vec2(300.0f, 0.0f)) << "closed keeps the width";
  EXPECT_EQ(glide.m_sizes[1], glm::vec2(300.0f, 80.0f));
  EXPECT_EQ(glide.m_damp, 12.0f);
}

TEST_F(MinigamePartsTest, TitlesShowTheirTextAndLetTouchesThrough) {
  platform::RectTransform& root = Screen();
  const MinigameParts::Banner banner = MinigameParts::TitleBanner(root, {0.0f, -190.0f}, 960.0f, "CHOOSE");
  const MinigameParts::Banner ribbon = MinigameParts::TitleRibbon(root, -250.0f, "Objective", "FIND IT");
  struct Case {
    const char* name;
    // Held by reference, so the banners must outlive the loop; both are locals of the test
    // declared before it.
    const MinigameParts::Banner& title;
    const char* text;
  };
  for (const Case& c : {Case{"banner", banner, "CHOOSE"}, Case{"ribbon", ribbon, "FIND IT"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.title.text.text, c.text);
    EXPECT_FALSE(c.title.text.raycastTarget);
    // Stops the test on a plate without an Image, since the next line dereferences the result.
    ASSERT_NE(c.title.plate.GetComponent<platform::Image>(), nullptr);
    EXPECT_FALSE(c.title.plate.GetComponent<platform::Image>()->raycastTarget);
    EXPECT_TRUE(c.title.text.transform().IsChildOf(c.title.plate));
  }
  EXPECT_EQ(ribbon.plate.gameObject().name, "TitleBar");
  // The name passed to TitleRibbon lands on the text object, while the plate under it is called
  // TitleBar.
  EXPECT_EQ(ribbon.text.gameObject().name, "Objective");
  EXPECT_EQ(ribbon.plate.sizeDelta(), MinigameParts::kRibbonSize);
  // The ribbon takes just a height, here -250, and x stays 0.
  EXPECT_EQ(ribbon.plate.anchoredPosition(), glm::vec2(0.0f, -250.0f));
}

TEST_F(MinigamePartsTest, AChildSitsWhereItIsPutAndDrawsItsPictureInItsOrder) {
  auto picture = std::make_shared<platform::Sprite>();
  // AddSprite gets only the path, so the picture has to be registered under that same path before
  // it is called.
  platform::Resources::Register<platform::Sprite>("props/chalk_stick", picture);
  platform::GameObject& step = platform::GameObject::Create("Step");
  platform::GameObject& chalk = MinigameParts::Child("Chalk", step.transform(), {1.0f, -2.0f, 0.5f});
  EXPECT_EQ(chalk.transform().parent(), &step.transform());
  EXPECT_EQ(chalk.transform().localPosition(), glm::vec3(1.0f, -2.0f, 0.5f));
  platform::SpriteRenderer& renderer = MinigameParts::AddSprite(chalk, "props/chalk_stick", 5);
  EXPECT_EQ(renderer.sprite, picture);
  EXPECT_EQ(renderer.sortingOrder, 5);
}

}  // namespace
