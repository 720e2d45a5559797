#include "platform/sdl/SdlRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/core/Log.h"

namespace {

using platform::BlendMode;
using platform::Color;
using platform::Color32;
using platform::PixelBuffer;
using platform::PixelRect;
using platform::SdlRenderDevice;
using platform::TextureId;
using platform::Vertex;

const std::vector<uint32_t> kQuadIndices{0, 1, 2, 0, 2, 3};

// A rectangle as two triangles, sampling the whole texture.
std::vector<Vertex> Quad(float x, float y, float w, float h, Color32 tint = {255, 255, 255, 255}) {
  return {
      {{x, y}, tint, {0, 0}}, {{x + w, y}, tint, {1, 0}}, {{x + w, y + h}, tint, {1, 1}}, {{x, y + h}, tint, {0, 1}}};
}

bool Near(Color32 a, Color32 b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

testing::AssertionResult PixelIs(const PixelBuffer& pixels, int x, int y, Color32 expected, int tolerance = 2) {
  Color32 got = pixels.At(x, y);
  if (Near(got, expected, tolerance)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(got.r) << "," << int(got.g) << ","
                                     << int(got.b) << "," << int(got.a) << " instead of " << int(expected.r) << ","
                                     << int(expected.g) << "," << int(expected.b) << "," << int(expected.a);
}

class SdlRenderDeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    device = SdlRenderDevice::CreateOffscreen(64, 48);
    ASSERT_TRUE(device);
  }
  // A 2 x 2 picture: red, green / blue, white.
  TextureId Checker() {
    PixelBuffer pixels(2, 2);
    pixels.Set(0, 0, {255, 0, 0, 255});
    pixels.Set(1, 0, {0, 255, 0, 255});
    pixels.Set(0, 1, {0, 0, 255, 255});
    pixels.Set(1, 1, {255, 255, 255, 255});
    return device->CreateTexture(pixels, platform::TextureFilter::Nearest);
  }
  std::unique_ptr<SdlRenderDevice> device;
};

TEST_F(SdlRenderDeviceTest, ARedTriangleIsRedAtItsCentreAndNowhereElse) {
  device->Clear(Color::Black());
  Color32 red{255, 0, 0, 255};
  std::vector<Vertex> triangle{{{10, 10}, red, {}}, {{40, 10}, red, {}}, {{10, 40}, red, {}}};
  device->DrawTriangles({}, triangle, {}, BlendMode::Blend);
  PixelBuffer screen = device->ReadPixels({});
  ASSERT_EQ(screen.width(), 64);
  EXPECT_TRUE(PixelIs(screen, 20, 20, red, 0));
  EXPECT_TRUE(PixelIs(screen, 38, 38, {0, 0, 0, 255}, 0));  // beyond the long side
  EXPECT_TRUE(PixelIs(screen, 5, 5, {0, 0, 0, 255}, 0));
}

TEST_F(SdlRenderDeviceTest, TheOffscreenPictureKeepsTheLastFrameAfterItIsPresented) {
  // The headless program reads its screenshot once, after the last frame was presented.
  device->Clear(Color::Blue());
  device->FillRect({8, 8, 4, 4}, Color::Red(), BlendMode::None);
  PixelBuffer before = device->ReadPixels({});
  device->Present();
  EXPECT_EQ(device->ReadPixels({}), before);
  EXPECT_TRUE(PixelIs(before, 9, 9, {255, 0, 0, 255}, 0));
}

TEST_F(SdlRenderDeviceTest, ATextureDrawnAtItsSizeLandsPixelForPixel) {
  TextureId checker = Checker();
  device->Clear(Color::Clear());
  device->DrawTriangles(checker, Quad(3, 4, 2, 2), kQuadIndices, BlendMode::Blend);
  PixelBuffer screen = device->ReadPixels({});
  EXPECT_TRUE(PixelIs(screen, 3, 4, {255, 0, 0, 255}, 0));
  EXPECT_TRUE(PixelIs(screen, 4, 4, {0, 255, 0, 255}, 0));
  EXPECT_TRUE(PixelIs(screen, 3, 5, {0, 0, 255, 255}, 0));
  EXPECT_TRUE(PixelIs(screen, 4, 5, {255, 255, 255, 255}, 0));
  EXPECT_TRUE(PixelIs(screen, 5, 5, {0, 0, 0, 0}, 0));
}

TEST_F(SdlRenderDeviceTest, VertexColoursTintTheTexture) {
  PixelBuffer white(4, 4);
  white.Fill({255, 255, 255, 255});
  TextureId texture = device->CreateTexture(white);
  device->Clear(Color::Black());
  device->DrawTriangles(texture, Quad(0, 0, 16, 16, {255, 128, 0, 255}), kQuadIndices, BlendMode::Blend);
  EXPECT_TRUE(PixelIs(device->ReadPixels({}), 8, 8, {255, 128, 0, 255}));
}

TEST_F(SdlRenderDeviceTest, BlendModesMeetTheTargetAsNamed) {
  struct Case {
    BlendMode mode;
    Color32 expected;
  };
  // Half-transparent red over opaque blue.
  const Case cases[] = {
      {BlendMode::Blend, {128, 0, 127, 255}},
      {BlendMode::Add, {128, 0, 255, 255}},
      {BlendMode::None, {255, 0, 0, 128}},
  };
  for (const auto& c : cases) {
    device->Clear(Color::Blue());
    device->FillRect({0, 0, 8, 8}, Color(1, 0, 0, 128 / 255.0f), c.mode);
    device->DrawTriangles({}, Quad(8, 0, 8, 8, {255, 0, 0, 128}), kQuadIndices, c.mode);
    PixelBuffer screen = device->ReadPixels({});
    EXPECT_TRUE(PixelIs(screen, 4, 4, c.expected)) << "rectangle, mode " << static_cast<int>(c.mode);
    EXPECT_TRUE(PixelIs(screen, 12, 4, c.expected)) << "triangles, mode " << static_cast<int>(c.mode);
  }
}

TEST_F(SdlRenderDeviceTest, ARenderTargetHoldsWhatIsDrawnIntoIt) {
  TextureId target = device->CreateRenderTarget(16, 16);
  ASSERT_TRUE(target);
  EXPECT_TRUE(PixelIs(device->ReadPixels(target), 8, 8, {0, 0, 0, 0}, 0));  // transparent when new

  device->SetRenderTarget({});
  device->Clear(Color::Black());
  device->SetRenderTarget(target);
  device->FillRect({0, 0, 8, 16}, Color::Green(), BlendMode::None);
  PixelBuffer inside = device->ReadPixels(target);
  EXPECT_TRUE(PixelIs(inside, 2, 2, {0, 255, 0, 255}, 0));
  EXPECT_TRUE(PixelIs(inside, 12, 2, {0, 0, 0, 0}, 0));
  EXPECT_EQ(device->RenderTarget(), target);  // reading back leaves the target bound

  // Then the target is drawn on the screen like any texture.
  device->SetRenderTarget({});
  device->DrawTriangles(target, Quad(20, 20, 16, 16), kQuadIndices, BlendMode::Blend);
  PixelBuffer screen = device->ReadPixels({});
  EXPECT_TRUE(PixelIs(screen, 22, 22, {0, 255, 0, 255}, 0));
  EXPECT_TRUE(PixelIs(screen, 32, 22, {0, 0, 0, 255}, 0));
}

TEST_F(SdlRenderDeviceTest, UploadingAPatchChangesOnlyThoseTexels) {
  TextureId target = device->CreateRenderTarget(8, 8);
  device->SetRenderTarget(target);
  device->Clear(Color::White());
  PixelBuffer patch(4, 4);
  patch.Fill({255, 0, 0, 255});
  EXPECT_TRUE(device->UpdateTexture(target, 6, 6, patch));  // a 2 x 2 corner of it lands
  EXPECT_FALSE(device->UpdateTexture(target, 8, 0, patch));
  PixelBuffer back = device->ReadPixels(target);
  EXPECT_TRUE(PixelIs(back, 7, 7, {255, 0, 0, 255}, 0));
  EXPECT_TRUE(PixelIs(back, 6, 6, {255, 0, 0, 255}, 0));
  EXPECT_TRUE(PixelIs(back, 5, 6, {255, 255, 255, 255}, 0));
}

TEST_F(SdlRenderDeviceTest, TheClipRectangleLimitsDrawingAndAnEmptyOneDrawsNothing) {
  device->Clear(Color::Black());
  device->SetClipRect(PixelRect{0, 0, 10, 10});
  device->FillRect({0, 0, 64, 48}, Color::Red(), BlendMode::None);
  device->SetClipRect(PixelRect{30, 30, 0, 0});
  device->FillRect({0, 0, 64, 48}, Color::Green(), BlendMode::None);
  device->DrawTriangles({}, Quad(0, 0, 64, 48, {0, 255, 0, 255}), kQuadIndices, BlendMode::None);
  device->SetClipRect(std::nullopt);
  PixelBuffer screen = device->ReadPixels({});
  EXPECT_TRUE(PixelIs(screen, 5, 5, {255, 0, 0, 255}, 0));
  EXPECT_TRUE(PixelIs(screen, 20, 20, {0, 0, 0, 255}, 0));
  EXPECT_TRUE(PixelIs(screen, 30, 30, {0, 0, 0, 255}, 0));
}

TEST_F(SdlRenderDeviceTest, TheSameFrameTwiceGivesTheSameBytes) {
  TextureId checker = Checker();
  auto frame = [&] {
    device->Clear(Color(0.2f, 0.3f, 0.4f, 1.0f));
    device->DrawTriangles(checker, Quad(5.5f, 7.25f, 30, 20, {200, 180, 255, 200}), kQuadIndices, BlendMode::Blend);
    Color32 c{0, 200, 90, 160};
    std::vector<Vertex> slanted{{{0, 47}, c, {}}, {{63, 0}, c, {}}, {{50, 47}, c, {}}};
    device->DrawTriangles({}, slanted, {}, BlendMode::Add);
    PixelBuffer screen = device->ReadPixels({});
    device->Present();
    return screen;
  };
  PixelBuffer first = frame();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, frame());
}

TEST_F(SdlRenderDeviceTest, OnlyRenderTargetsAreReadBackOrBound) {
  platform::LogCapture logs;
  TextureId checker = Checker();
  EXPECT_TRUE(device->ReadPixels(checker).empty());
  device->SetRenderTarget(checker);
  EXPECT_FALSE(device->RenderTarget());
  EXPECT_EQ(logs.Count("is not a render target"), 2);
  EXPECT_FALSE(device->CreateRenderTarget(0, 10));
  EXPECT_FALSE(device->CreateTexture(PixelBuffer()));
}

TEST_F(SdlRenderDeviceTest, BrokenGeometryIsRefusedWithALogLine) {
  platform::LogCapture logs;
  device->Clear(Color::Black());
  device->DrawTriangles({}, Quad(0, 0, 64, 48, {255, 0, 0, 255}), std::vector<uint32_t>{0, 1, 9}, BlendMode::None);
  EXPECT_TRUE(logs.Contains("index 9"));
  EXPECT_TRUE(PixelIs(device->ReadPixels({}), 10, 10, {0, 0, 0, 255}, 0));
}

TEST_F(SdlRenderDeviceTest, DestroyingTheBoundTargetGoesBackToTheScreen) {
  TextureId target = device->CreateRenderTarget(4, 4);
  device->SetRenderTarget(target);
  device->DestroyTexture(target);
  EXPECT_FALSE(device->RenderTarget());
  device->Clear(Color::Red());
  EXPECT_TRUE(PixelIs(device->ReadPixels({}), 63, 47, {255, 0, 0, 255}, 0));
  EXPECT_EQ(device->TextureSize(target), glm::ivec2(0, 0));
}

}  // namespace
