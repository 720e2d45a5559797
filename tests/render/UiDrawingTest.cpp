// The UI drawn for real by the software renderer: fills, UV orientation, slices and
// text land where the layout puts them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/io/AssetPaths.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

using platform::Color;
using platform::Color32;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;

namespace {

class UiDrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    device = platform::SdlRenderDevice::CreateOffscreen(540, 960);
    ASSERT_TRUE(device);
    text = std::make_unique<platform::SdlTextRasterizer>(platform::AssetPaths::FontPath());
    world = std::make_unique<support::TestWorld>();
    auto& render = platform::RenderSystem::Install(world->engine(), *device, text.get(), nullptr);
    render.onFrameDrawn.Add([this] { shot = device->ReadPixels({}); });
    auto& go = GameObject::CreateWith<RectTransform>("Canvas");
    go.AddComponent<platform::CanvasScaler>();  // the 1080 x 1920 design at half size
    go.AddComponent<platform::Canvas>();
    canvas = &go.transform();
    Image& background = Place("Background", {0, 0}, {1080, 1920});
    background.color = Color::White();
  }
  void TearDown() override {
    world.reset();
    text.reset();
    device.reset();
  }

  // An image centred at `centre` design units from the middle of the screen.
  Image& Place(const std::string& name, glm::vec2 centre, glm::vec2 size) {
    auto& go = GameObject::CreateWith<RectTransform>(name, canvas);
    auto& rt = static_cast<RectTransform&>(go.transform());
    rt.SetAnchoredPosition(centre);
    rt.SetSizeDelta(size);
    return go.AddComponent<Image>();
  }

  // The pixel at a design point, measured from the middle of the screen, y up.
  Color32 At(glm::vec2 design) const {
    glm::vec2 screen = glm::vec2(270, 480) + design * 0.5f;
    return shot.At(static_cast<int>(screen.x), 960 - 1 - static_cast<int>(screen.y));
  }

  std::unique_ptr<platform::SdlRenderDevice> device;
  std::unique_ptr<platform::SdlTextRasterizer> text;
  std::unique_ptr<support::TestWorld> world;
  platform::Transform* canvas = nullptr;
  platform::PixelBuffer shot;
};

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

}  // namespace

TEST_F(UiDrawingTest, AQuarterOfARadialFillCoversOneQuarter) {
  Image& dial = Place("Dial", {-200, 400}, {400, 400});
  dial.color = Color::Red();
  dial.type = Image::Type::Filled;
  dial.fillMethod = Image::FillMethod::Radial360;
  dial.SetFillAmount(0.25f);
  world->Step();
  EXPECT_EQ(At({-300, 300}), kRed) << "clockwise from the bottom: the bottom-left quarter";
  EXPECT_EQ(At({-100, 500}), kWhite);
  EXPECT_EQ(At({-100, 300}), kWhite);
  EXPECT_EQ(At({-300, 500}), kWhite);
}

TEST_F(UiDrawingTest, ASpriteShowsItsTopRowAtTheTop) {
  auto texture = std::make_shared<platform::Texture2D>(2, 2);
  texture->filterMode = platform::FilterMode::Point;
  texture->SetPixel(0, 0, Color::Green());
  texture->SetPixel(1, 0, Color::Green());
  texture->SetPixel(0, 1, Color::Blue());
  texture->SetPixel(1, 1, Color::Blue());
  Image& picture = Place("Picture", {0, -400}, {200, 200});
  picture.sprite = platform::Sprite::FromTexture(texture);
  world->Step();
  EXPECT_EQ(At({0, -340}), kBlue);
  EXPECT_EQ(At({0, -460}), kGreen);
}

// A picture turned on the screen (an arrow made from another one) turns as a whole: each
// corner of the picture goes where the turn takes it, never mirrored or upside down.
TEST_F(UiDrawingTest, ATurnedImageShowsEachCornerWhereTheTurnTakesIt) {
  // A quarter of the picture in each colour.
  auto texture = std::make_shared<platform::Texture2D>(8, 8);
  texture->filterMode = platform::FilterMode::Point;
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      const bool right = x >= 4, top = y >= 4;
      texture->SetPixel(x, y, top ? (right ? Color::Black() : Color::Blue()) : (right ? Color::Red() : Color::Green()));
    }
  }
  constexpr Color32 kBlack{0, 0, 0, 255};
  struct Case {
    float degrees;  // counter-clockwise
    Color32 topLeft, topRight, bottomLeft, bottomRight;
  };
  const Case cases[] = {{0.0f, kBlue, kBlack, kGreen, kRed},
                        {90.0f, kBlack, kRed, kBlue, kGreen},
                        {180.0f, kRed, kGreen, kBlack, kBlue},
                        {270.0f, kGreen, kBlue, kRed, kBlack},
                        {-90.0f, kGreen, kBlue, kRed, kBlack}};
  Image& picture = Place("Picture", {0, -400}, {200, 200});
  picture.sprite = platform::Sprite::FromTexture(texture);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    picture.transform().SetLocalEulerAngles({0.0f, 0.0f, c.degrees});
    world->Step();
    EXPECT_EQ(At({-50, -350}), c.topLeft);
    EXPECT_EQ(At({50, -350}), c.topRight);
    EXPECT_EQ(At({-50, -450}), c.bottomLeft);
    EXPECT_EQ(At({50, -450}), c.bottomRight);
  }
}

TEST_F(UiDrawingTest, ARectangleListedFromAnyCornerShowsTheRightWayUp) {
  auto texture = std::make_shared<platform::Texture2D>(2, 2);
  texture->filterMode = platform::FilterMode::Point;
  texture->SetPixel(0, 0, Color::Green());
  texture->SetPixel(1, 0, Color::Green());
  texture->SetPixel(0, 1, Color::Blue());
  texture->SetPixel(1, 1, Color::Blue());
  // Listed from the bottom-left and split along the rising diagonal, as world quads are.
  const platform::MeshVertex square[4] = {{{100, 100, 0}, Color::White(), {0, 0}},
                                          {{100, 300, 0}, Color::White(), {0, 1}},
                                          {{300, 300, 0}, Color::White(), {1, 1}},
                                          {{300, 100, 0}, Color::White(), {1, 0}}};
  const uint32_t split[6] = {0, 1, 2, 2, 3, 0};
  std::shared_ptr<platform::RenderDevice> shared(device.get(), [](platform::RenderDevice*) {});
  device->Clear(Color::White());
  platform::RenderContext screen = platform::RenderContext::ForScreen(shared);
  screen.DrawTriangles(texture.get(), square, split);
  shot = device->ReadPixels({});
  EXPECT_EQ(shot.At(200, 960 - 280), kBlue);
  EXPECT_EQ(shot.At(200, 960 - 120), kGreen);
}

TEST_F(UiDrawingTest, ASlicedFrameKeepsItsBorderWidth) {
  auto texture = std::make_shared<platform::Texture2D>(30, 30);
  texture->filterMode = platform::FilterMode::Point;
  for (int x = 0; x < 30; ++x) {
    for (int y = 0; y < 30; ++y) {
      bool border = x < 10 || y < 10 || x >= 20 || y >= 20;
      texture->SetPixel(x, y, border ? Color::Red() : Color::Green());
    }
  }
  Image& frame = Place("Frame", {0, 0}, {600, 200});
  frame.sprite = platform::Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
  frame.type = Image::Type::Sliced;
  world->Step();
  EXPECT_EQ(At({-295, 0}), kRed) << "10 design units of border on the left";
  EXPECT_EQ(At({-285, 0}), kGreen);
  EXPECT_EQ(At({0, 95}), kRed);
  EXPECT_EQ(At({0, 0}), kGreen);
}

TEST_F(UiDrawingTest, TextIsDrawnInsideItsBoxInItsColour) {
  if (!text->Ready()) GTEST_SKIP() << "the game's font is not installed";
  auto& go = GameObject::CreateWith<RectTransform>("Label", canvas);
  static_cast<RectTransform&>(go.transform()).SetSizeDelta({800, 200});
  auto& label = go.AddComponent<platform::Text>();
  label.text = "CASE 案件";
  label.fontSize = 80;
  label.color = Color::Black();
  label.alignment = platform::TextAnchor::MiddleCenter;
  world->Step();
  int dark = 0;
  for (int y = 430; y < 530; ++y) {
    for (int x = 70; x < 470; ++x) dark += shot.At(x, y).r < 100 ? 1 : 0;
  }
  EXPECT_GT(dark, 500) << "glyphs drawn in the box";
  EXPECT_EQ(At({0, 300}), kWhite) << "nothing above the box";
}
