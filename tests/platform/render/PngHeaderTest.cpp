// A picture's size is read from the first bytes of its PNG file, so a scene can lay out
// pictures whose pixels it has not decoded yet; anything that does not start as a PNG is
// not sized.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/render/PngHeader.h"
#include "support/TempDir.h"

namespace {

// The signature, then the image header chunk's length, type, width and height.
std::string Header(uint32_t width, uint32_t height, const char* type = "IHDR", uint32_t length = 13) {
  auto be = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
  };
  return std::string("\x89PNG\r\n\x1a\n", 8) + be(length) + type + be(width) + be(height) + std::string(17, '\0');
}

TEST(PngHeader, ReadsTheSizeOrRefusesWhatIsNoPicture) {
  const struct {
    const char* name;
    std::string bytes;
    bool sized;
    int width;
    int height;
  } cases[] = {
      {"picture", Header(540, 960), true, 540, 960},
      {"one pixel", Header(1, 1), true, 1, 1},
      {"cut short", Header(540, 960).substr(0, 20), false, 0, 0},
      {"not a png", "GIF89a" + Header(540, 960).substr(6), false, 0, 0},
      {"another first chunk", Header(540, 960, "tEXt"), false, 0, 0},
      {"wrong chunk length", Header(540, 960, "IHDR", 12), false, 0, 0},
      {"no width", Header(0, 960), false, 0, 0},
      {"absurd height", Header(540, 1u << 31), false, 0, 0},
  };
  support::TempDir folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.File("picture.png");
    std::ofstream(path, std::ios::binary) << c.bytes;
    int width = -1;
    int height = -1;
    EXPECT_EQ(platform::PngHeader::ReadSize(path, width, height), c.sized);
    if (c.sized) {
      EXPECT_EQ(width, c.width);
      EXPECT_EQ(height, c.height);
    }
  }
  int width = 0;
  int height = 0;
  EXPECT_FALSE(platform::PngHeader::ReadSize(folder.File("missing.png"), width, height));
}

}  // namespace
