#include "platform/render/NullRenderDevice.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"

namespace {

using platform::BlendMode;
using platform::Color;
using platform::Color32;
using platform::NullRenderDevice;
using platform::PixelBuffer;
using platform::TextureId;
using platform::Vertex;

class NullRenderDeviceTest : public testing::Test {
 protected:
  NullRenderDevice device{{8, 6}};
  platform::LogCapture logs;
};

std::vector<Vertex> Quad() {
  return {{{0, 0}, {}, {0, 0}}, {{4, 0}, {}, {1, 0}}, {{4, 4}, {}, {1, 1}}, {{0, 4}, {}, {0, 1}}};
}

TEST_F(NullRenderDeviceTest, ARenderTargetReadsBackWhatWasClearedAndUploaded) {
  TextureId target = device.CreateRenderTarget(4, 3);
  ASSERT_TRUE(target);
  EXPECT_EQ(device.ReadPixels(target), PixelBuffer(4, 3));  // transparent at first

  device.SetRenderTarget(target);
  device.Clear(Color::Red());
  PixelBuffer patch(2, 2);
  patch.Fill({0, 0, 255, 255});
  EXPECT_TRUE(device.UpdateTexture(target, 3, 2, patch));  // one pixel of it lands

  PixelBuffer back = device.ReadPixels(target);
  EXPECT_EQ(back.At(0, 0), Color32(255, 0, 0, 255));
  EXPECT_EQ(back.At(3, 2), Color32(0, 0, 255, 255));
  EXPECT_EQ(back.At(2, 2), Color32(255, 0, 0, 255));
  EXPECT_EQ(device.ReadPixels({}), PixelBuffer(8, 6));  // the screen was not touched
}

TEST_F(NullRenderDeviceTest, ClearsAreWrittenOnlyWhenTheirPixelsAreLookedAt) {
  TextureId target = device.CreateRenderTarget(4, 3);
  for (int frame = 0; frame < 3; ++frame) {
    device.SetRenderTarget(target);
    device.Clear(Color::Red());
    device.SetRenderTarget({});
    device.Clear(Color::Blue());
    device.Present();
  }
  EXPECT_EQ(device.counters().clears, 6);
  EXPECT_EQ(device.counters().pixelsWritten, 0);

  EXPECT_EQ(device.ReadPixels({}).At(7, 5), Color32(0, 0, 255, 255));
  EXPECT_EQ(device.ReadPixels(target).At(3, 2), Color32(255, 0, 0, 255));
  EXPECT_GT(device.counters().pixelsWritten, 0);
}

TEST_F(NullRenderDeviceTest, ALaterClearCoversWhatWasUploadedBeforeIt) {
  TextureId target = device.CreateRenderTarget(2, 2);
  PixelBuffer patch(1, 1);
  patch.Fill({0, 255, 0, 255});
  device.SetRenderTarget(target);
  EXPECT_TRUE(device.UpdateTexture(target, 1, 1, patch));
  device.Clear(Color::Red());
  EXPECT_EQ(device.ReadPixels(target), [] {
    PixelBuffer red(2, 2);
    red.Fill({255, 0, 0, 255});
    return red;
  }());
}

TEST_F(NullRenderDeviceTest, PlainTexturesKeepTheirSizeButNoPixels) {
  PixelBuffer pixels(5, 2);
  TextureId picture = device.CreateTexture(pixels);
  EXPECT_TRUE(device.UpdateTexture(picture, 4, 1, PixelBuffer(3, 3)));   // one pixel of it lands
  EXPECT_FALSE(device.UpdateTexture(picture, 5, 0, PixelBuffer(1, 1)));  // beside it
  EXPECT_EQ(device.TextureSize(picture), glm::ivec2(5, 2));
  EXPECT_EQ(device.counters().pixelsWritten, 0);
}

TEST_F(NullRenderDeviceTest, OnlyRenderTargetsAreReadBackOrDrawnInto) {
  PixelBuffer pixels(2, 2);
  pixels.Fill({9, 9, 9, 255});
  TextureId picture = device.CreateTexture(pixels);
  EXPECT_EQ(device.TextureSize(picture), glm::ivec2(2, 2));
  EXPECT_TRUE(device.ReadPixels(picture).empty());
  device.SetRenderTarget(picture);
  EXPECT_FALSE(device.RenderTarget());  // the screen stays the target
  EXPECT_EQ(logs.Count("is not a render target"), 2);
}

TEST_F(NullRenderDeviceTest, UnknownTexturesAndEmptyPicturesAreRefused) {
  TextureId unknown(42);
  EXPECT_FALSE(device.CreateTexture(PixelBuffer()));
  EXPECT_FALSE(device.UpdateTexture(unknown, 0, 0, PixelBuffer(1, 1)));
  EXPECT_TRUE(device.ReadPixels(unknown).empty());
  EXPECT_EQ(device.TextureSize(unknown), glm::ivec2(0, 0));
  device.DrawTriangles(unknown, Quad(), std::vector<uint32_t>{0, 1, 2}, BlendMode::Blend);
  EXPECT_EQ(device.counters().drawCalls, 0);
  EXPECT_TRUE(logs.Contains("unknown texture 42"));
}

TEST_F(NullRenderDeviceTest, DestroyingTheBoundTargetFallsBackToTheScreen) {
  TextureId target = device.CreateRenderTarget(2, 2);
  device.SetRenderTarget(target);
  device.SetClipRect(platform::PixelRect{0, 0, 1, 1});
  device.DestroyTexture(target);
  EXPECT_FALSE(device.RenderTarget());
  EXPECT_FALSE(device.ClipRect());
  EXPECT_EQ(device.TextureCount(), 0u);
  device.Clear(Color::White());
  EXPECT_EQ(device.ReadPixels({}).At(7, 5), Color32(255, 255, 255, 255));
}

TEST_F(NullRenderDeviceTest, ChangingTheTargetLiftsTheClip) {
  TextureId target = device.CreateRenderTarget(2, 2);
  device.SetClipRect(platform::PixelRect{1, 1, 2, 2});
  device.SetRenderTarget(target);
  EXPECT_FALSE(device.ClipRect());
}

TEST_F(NullRenderDeviceTest, CountsWholeTrianglesAndRefusesBrokenGeometry) {
  auto quad = Quad();
  device.DrawTriangles({}, quad, std::vector<uint32_t>{0, 1, 2, 0, 2, 3}, BlendMode::Blend);
  device.DrawTriangles({}, std::span(quad).first(3), {}, BlendMode::Add);
  EXPECT_EQ(device.counters().drawCalls, 2);
  EXPECT_EQ(device.counters().triangles, 3);

  device.DrawTriangles({}, quad, std::vector<uint32_t>{0, 1, 4}, BlendMode::Blend);  // index 4 is past the end
  device.DrawTriangles({}, quad, std::vector<uint32_t>{0, 1}, BlendMode::Blend);     // not a whole triangle
  device.DrawTriangles({}, quad, {}, BlendMode::Blend);                              // four corners
  EXPECT_EQ(device.counters().drawCalls, 2);
  EXPECT_EQ(logs.Count("RenderDevice"), 3);
}

TEST_F(NullRenderDeviceTest, AResizedScreenHasTheNewSizeEvenNothing) {
  device.SetOutputSize({0, 0});
  EXPECT_EQ(device.OutputSize(), glm::ivec2(0, 0));
  device.Clear(Color::Red());
  device.Present();
  EXPECT_TRUE(device.ReadPixels({}).empty());
  device.SetOutputSize({3, 1});
  EXPECT_EQ(device.ReadPixels({}), PixelBuffer(3, 1));
}

}  // namespace
