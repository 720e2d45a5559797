#include <gtest/gtest.h>

#include <string>

#include "UiObjects.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"
#include "ui/TextUnderLine.h"

using uitest::RectOf;

namespace {

struct UnderlineRow {
  const char* text;
  const char* underline;
};

class TextUnderlining : public ::testing::TestWithParam<UnderlineRow> {
 protected:
  // A label under a parent, and an underliner on another object aimed at it.
  platform::Text& MakeLabel(const std::string& content) {
    auto& parent = uitest::MakeUiObject("Card");
    auto& label = uitest::MakeUiObject("Name", &parent.transform());
    RectOf(label).SetSizeDelta({300, 60});
    auto& text = label.AddComponent<platform::Text>();
    text.text = content;
    text.fontSize = 40;
    text.color = platform::Color(0.1f, 0.2f, 0.3f, 1);
    return text;
  }

  support::TestWorld world;
};

TEST_P(TextUnderlining, IsAsWideInUnderscoresAsTheLabelPlusOne) {
  platform::Text& label = MakeLabel(GetParam().text);
  auto& underliner = uitest::MakeUiObject("Underliner").AddComponent<TextUnderLine>();
  underliner.targetText = &label;
  world.Step();  // it starts
  ASSERT_TRUE(underliner.underline());
  EXPECT_EQ(underliner.underline()->text, GetParam().underline);
}

INSTANTIATE_TEST_SUITE_P(Labels, TextUnderlining,
                         ::testing::Values(UnderlineRow{"abcd", "_____"}, UnderlineRow{"ab", "___"},
                                           UnderlineRow{"abcde", "______"},
                                           // two full-width characters are as wide as four underscores
                                           UnderlineRow{"\xE6\xA1\x88\xE4\xBB\xB6", "_____"}, UnderlineRow{"", "_"}));

TEST_F(TextUnderlining, LiesOverTheLabelInItsLook) {
  platform::Text& label = MakeLabel("abcd");
  auto& underliner = uitest::MakeUiObject("Underliner").AddComponent<TextUnderLine>();
  underliner.targetText = &label;
  underliner.CreatUnderLine();
  platform::Text& line = *underliner.underline();
  EXPECT_EQ(line.transform().parent(), &label.transform());
  auto& rect = RectOf(line.gameObject());
  EXPECT_EQ(rect.anchorMin(), glm::vec2(0));
  EXPECT_EQ(rect.anchorMax(), glm::vec2(1));
  EXPECT_EQ(rect.offsetMin(), glm::vec2(0));
  EXPECT_EQ(rect.offsetMax(), glm::vec2(0));
  EXPECT_EQ(rect.localScale(), glm::vec3(1));
  EXPECT_EQ(rect.rect().width, 300.0f);
  EXPECT_EQ(line.fontSize, 40);
  EXPECT_EQ(line.color, label.color);
  EXPECT_EQ(label.text, "abcd");
}

TEST_F(TextUnderlining, WithNoLabelNothingIsMade) {
  auto& underliner = uitest::MakeUiObject("Underliner").AddComponent<TextUnderLine>();
  const size_t objects = world.engine().world().objectCount();
  world.Step();
  EXPECT_FALSE(underliner.underline());
  EXPECT_EQ(world.engine().world().objectCount(), objects);
}

}  // namespace
