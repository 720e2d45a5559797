/*
 * Checks the in-memory picture and its byte colours, with no device or file involved. A pixel is
 * four bytes, stored row by row, and whatever reaches outside the picture is clipped, ignored or
 * read as transparent. A refused size gives an empty picture and a log entry. Each test builds its
 * own buffers and shares only the two constant colours.
 */
#include "platform/render/PixelBuffer.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace {

using platform::Color32;
using platform::PixelBuffer;

const Color32 kRed{255, 0, 0, 255};
const Color32 kBlue{0, 0, 255, 255};

TEST(PixelBufferTest, StartsTransparentAndKeepsWhatIsSet) {
  PixelBuffer pixels(3, 2);
  EXPECT_EQ(pixels.bytes().size(), 24u);
  EXPECT_EQ(pixels.At(2, 1), Color32(0, 0, 0, 0));
  pixels.Set(2, 1, kRed);
  EXPECT_EQ(pixels.At(2, 1), kRed);
  EXPECT_EQ(pixels.data()[(1 * 3 + 2) * 4], 255);  // red is the first byte of the pixel
}

TEST(PixelBufferTest, OutsideThePictureReadsTransparentAndIgnoresWrites) {
  PixelBuffer pixels(2, 2);
  pixels.Fill(kRed);
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
    pixels.Set(x, y, kBlue);
    EXPECT_EQ(pixels.At(x, y), Color32(0, 0, 0, 0));
  }
  // Comparing whole pictures also catches a write that wraps into another row: unchecked, (2, 0)
  // would land on (0, 1).
  PixelBuffer untouched(2, 2);
  untouched.Fill(kRed);
  EXPECT_EQ(pixels, untouched);
}

TEST(PixelBufferTest, RefusesSizesOutOfRangeAndMismatchedBytes) {
  // The capture has to exist before the refused pictures are built, since it counts one entry for
  // each of the four.
  platform::LogCapture logs;
  EXPECT_TRUE(PixelBuffer(0, 5).empty());
  EXPECT_TRUE(PixelBuffer(5, -1).empty());
  EXPECT_TRUE(PixelBuffer(PixelBuffer::kMaxSide + 1, 1).empty());
  // Four pixels need 16 bytes, so 15 are one too few.
  EXPECT_TRUE(PixelBuffer(2, 2, std::vector<uint8_t>(15)).empty());
  EXPECT_EQ(logs.Count("PixelBuffer"), 4);
  EXPECT_EQ(PixelBuffer(1, 1, {1, 2, 3, 4}).At(0, 0), Color32(1, 2, 3, 4));
}

TEST(PixelBufferTest, FillAndCopyAreClippedToThePicture) {
  PixelBuffer pixels(4, 4);
  // The area is x, y, width and height: columns -1 to 1 and rows 2 to 6 before clipping.
  pixels.Fill({-1, 2, 3, 5}, kRed);  // only columns 0..1, rows 2..3 are inside
  EXPECT_EQ(pixels.At(0, 2), kRed);
  EXPECT_EQ(pixels.At(1, 3), kRed);
  EXPECT_EQ(pixels.At(2, 2), Color32(0, 0, 0, 0));
  EXPECT_EQ(pixels.At(0, 1), Color32(0, 0, 0, 0));

  PixelBuffer patch(3, 3);
  patch.Fill(kBlue);
  patch.Set(0, 0, kRed);
  // The patch's red corner falls on row -1 and is cut off, so (2, 0) takes the patch's (0, 1),
  // which is blue. Clipping must move the source along with the target.
  pixels.CopyFrom(patch, 2, -1);  // lands on columns 2..3, rows 0..1
  EXPECT_EQ(pixels.At(2, 0), kBlue);
  EXPECT_EQ(pixels.At(3, 1), kBlue);
  EXPECT_EQ(pixels.At(2, 2), Color32(0, 0, 0, 0));
  pixels.CopyFrom(patch, 10, 10);  // nowhere near: nothing changes, nothing breaks
  EXPECT_EQ(pixels.At(3, 3), Color32(0, 0, 0, 0));
}

TEST(PixelBufferTest, AFilledAreaIsFilledRowByRowAndNothingAroundIt) {
  PixelBuffer pixels(5, 4);
  pixels.Fill({1, 1, 3, 2}, kRed);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      bool inside = x >= 1 && x < 4 && y >= 1 && y < 3;
      EXPECT_EQ(pixels.At(x, y), inside ? kRed : Color32(0, 0, 0, 0)) << x << ", " << y;
    }
  }
  pixels.Fill(kBlue);
  EXPECT_EQ(pixels.At(0, 0), kBlue);
  EXPECT_EQ(pixels.At(4, 3), kBlue);
  PixelBuffer().Fill(kRed);  // an empty picture has nothing to fill
}

TEST(Color32Test, FloatChannelsAreClampedAndRounded) {
  struct Case {
    float in;
    uint8_t out;
  };
  // Half of 255 is 127.5 and rounds up to 128. A NaN compares false with both limits, so an
  // ordinary clamp may let it through; here it has to become 0.
  for (auto c : {Case{0.0f, 0}, Case{1.0f, 255}, Case{0.5f, 128}, Case{-3.0f, 0}, Case{7.0f, 255}, Case{0.2f, 51},
                 Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
    EXPECT_EQ(Color32::From({c.in, c.in, c.in, c.in}), Color32(c.out, c.out, c.out, c.out)) << c.in;
  }
  EXPECT_EQ(Color32::From(Color32(10, 20, 30, 40).ToColor()), Color32(10, 20, 30, 40));
}

}  // namespace
