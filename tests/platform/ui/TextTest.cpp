/*
 * Checks how a text label is measured, wrapped, fitted to its box and drawn, using made-up font
 * metrics so that each expected number can be worked out by hand. The measuring tests query a
 * label, or the line wrapper directly, without stepping the engine. The drawing test adds a render
 * system and a canvas, steps frames, then reads what the counting rasterizer and the recording
 * device were given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/NullTextRasterizer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/RecordingRenderDevice.h"
#include "support/TestWorld.h"

using platform::RectTransform;
using platform::Text;

namespace {

// The null metrics (half the size a Latin letter, the whole size a Chinese one, lines
// 1.25 sizes apart), counting what it is asked to draw.
class CountingRasterizer : public platform::NullTextRasterizer {
 public:
  platform::PixelBuffer Rasterize(std::string_view utf8, int pixelSize, platform::TextAlign align) override {
    // The entry joins text and pixel size, as in "Case 12@20", so one comparison checks both; the
    // alignment is not recorded.
    drawn.push_back(std::string(utf8) + "@" + std::to_string(pixelSize));
    return NullTextRasterizer::Rasterize(utf8, pixelSize, align);
  }
  platform::TextMetrics Measure(std::string_view utf8, int pixelSize) override {
    ++measured;
    return NullTextRasterizer::Measure(utf8, pixelSize);
  }
  std::vector<std::string> drawn;
  int measured = 0;
};

class TextFixture : public ::testing::Test {
 protected:
  // Without a parent the label has no canvas above it, which is enough for the measuring tests.
  Text& MakeText(const std::string& content, int size, glm::vec2 box, platform::Transform* parent = nullptr) {
    auto& go = platform::GameObject::CreateWith<RectTransform>("Label", parent);
    static_cast<RectTransform&>(go.transform()).SetSizeDelta(box);
    auto& text = go.AddComponent<Text>();
    text.text = content;
    text.fontSize = size;
    return text;
  }

  // Members are destroyed in reverse order, so the world, whose render system is given the device
  // and the rasterizer, goes before both.
  CountingRasterizer rasterizer;
  uitest::RecordingRenderDevice device{{540, 960}};
  support::TestWorld world;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(TextFixture, ThePreferredWidthGrowsWithTheTextAndChineseIsWider) {
  Text& text = MakeText("Case", 40, {100, 50});
  EXPECT_FLOAT_EQ(text.preferredWidth(), 80.0f);
  text.text = "Case closed";
  // 11 characters, the space included, at 20 pixels each: the 100 wide box does not limit the
  // preferred width.
  EXPECT_FLOAT_EQ(text.preferredWidth(), 220.0f);
  text.text = "ab";
  float latin = text.preferredWidth();
  text.text = "案件";
  EXPECT_GT(text.preferredWidth(), latin);
  EXPECT_FLOAT_EQ(text.preferredWidth(), 80.0f);
}

TEST_F(TextFixture, LinesBreakAtSpacesBetweenChineseCharactersAndInsideLongWords) {
  platform::NullTextRasterizer metrics;  // 10 pixels a letter, 20 a Chinese character at size 20
  EXPECT_EQ(platform::TextLayout::WrapLines(metrics, "the quick brown fox", 20, 100),
            (Lines{"the quick", "brown fox"}));
  // Five characters of 20 pixels fill the 100 exactly, so a line may be as wide as the limit.
  EXPECT_EQ(platform::TextLayout::WrapLines(metrics, "一二三四五六", 20, 100), (Lines{"一二三四五", "六"}));
  EXPECT_EQ(platform::TextLayout::WrapLines(metrics, "abcdefghijkl", 20, 50), (Lines{"abcde", "fghij", "kl"}));
  EXPECT_EQ(platform::TextLayout::WrapLines(metrics, "one\ntwo", 20, 100), (Lines{"one", "two"}));
  // The Chinese run takes 80 pixels; the space and "now" would bring it to 120, so the break falls
  // at the space, which is dropped.
  EXPECT_EQ(platform::TextLayout::WrapLines(metrics, "找到凶器 now", 20, 100), (Lines{"找到凶器", "now"}));
}

TEST_F(TextFixture, ThePreferredHeightCountsTheWrappedLines) {
  Text& text = MakeText("the quick brown fox", 20, {100, 50});
  // 19 characters need 190 pixels, so they wrap into two lines of 25.
  EXPECT_FLOAT_EQ(text.preferredHeight(), 50.0f);
  text.horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  EXPECT_FLOAT_EQ(text.preferredHeight(), 25.0f);
}

TEST_F(TextFixture, BestFitTakesTheLargestSizeThatFits) {
  Text& text = MakeText("hello world", 40, {100, 30});
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 10;
  text.resizeTextMaxSize = 40;
  // At 18 the line is 11 x 9 = 99 wide and 22.5 high. At 19 it would be 104.5 wide, and two
  // wrapped lines would be 47.5 high, over the 30 allowed.
  EXPECT_EQ(text.SizeForRect(), 18) << "one line of 11 letters within 100";
  static_cast<RectTransform&>(text.transform()).SetSizeDelta({100, 5});
  EXPECT_EQ(text.SizeForRect(), 10) << "nothing fits: the smallest size";
}

TEST_F(TextFixture, TextIsDrawnAtItsScreenSizeOnceUntilItChanges) {
  world.engine().AddSystem(std::make_shared<platform::RenderSystem>(device, &rasterizer));
  auto& canvasObject = platform::GameObject::CreateWith<RectTransform>("Canvas");
  canvasObject.AddComponent<platform::CanvasScaler>();  // the design shown at half size
  canvasObject.AddComponent<platform::Canvas>();
  Text& text = MakeText("Case 12", 40, {400, 100}, &canvasObject.transform());
  text.alignment = platform::TextAnchor::MiddleCenter;

  world.Step(2);
  EXPECT_EQ(rasterizer.drawn, (Lines{"Case 12@20"}));
  ASSERT_FALSE(device.draws.empty());
  // 7 letters of 10 pixels, 25 pixels high, centred on the screen (y down on the device)
  // and moved to whole pixels.
  glm::vec2 topLeft = uitest::RecordingRenderDevice::TopLeft(device.draws.back());
  glm::vec2 bottomRight = uitest::RecordingRenderDevice::BottomRight(device.draws.back());
  EXPECT_FLOAT_EQ(topLeft.x, 235.0f);
  // Centring 25 pixels on 480 gives 467.5 to 492.5; both edges move up by half a pixel, which
  // keeps the height.
  EXPECT_FLOAT_EQ(topLeft.y, 468.0f);
  EXPECT_FLOAT_EQ(bottomRight.x, 305.0f);
  EXPECT_FLOAT_EQ(bottomRight.y, 493.0f);

  // Taken after the first frames, so the layout work they needed is not counted against the idle
  // ones.
  int measured = rasterizer.measured;
  world.Step(3);
  EXPECT_EQ(rasterizer.measured, measured) << "an unchanged label is not laid out again";

  text.text = "案件 12";
  world.Step();
  EXPECT_EQ(rasterizer.drawn.back(), "案件 12@20");
  // Two entries in all: neither the repeated first frames nor the three idle ones rasterized the
  // label again.
  EXPECT_EQ(rasterizer.drawn.size(), 2u);
}
