#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/render/RenderContext.h"
#include "platform/render/Texture2D.h"
#include "support/RecordingRenderDevice.h"
#include "support/TestWorld.h"

using platform::Color;
using platform::MeshVertex;
using platform::RenderContext;

namespace {

class RenderContextFixture : public ::testing::Test {
 protected:
  // The 540 x 960 screen, world units being its pixels from the bottom-left.
  RenderContext Screen() {
    return RenderContext::ForScreen(std::shared_ptr<platform::RenderDevice>(&device, [](auto*) {}));
  }

  uitest::RecordingRenderDevice device{{540, 960}};
  support::TestWorld world;
  platform::Texture2D picture{2, 2};
};

// A 100 x 100 square with its bottom-left corner at (10, 20), split along the diagonal
// from its bottom-left to its top-right corner.
const MeshVertex kSquare[4] = {{{10, 20, 0}, Color::White(), {0, 0}},
                               {{10, 120, 0}, Color::White(), {0, 1}},
                               {{110, 120, 0}, Color::White(), {1, 1}},
                               {{110, 20, 0}, Color::White(), {1, 0}}};
const uint32_t kRisingSplit[6] = {0, 1, 2, 2, 3, 0};

}  // namespace

TEST_F(RenderContextFixture, WorldPointsLandOnTheDevicesPixelsWithUvsTurnedDown) {
  RenderContext context = Screen();
  context.DrawTriangles(&picture, kSquare, kRisingSplit);
  ASSERT_EQ(device.draws.size(), 1u);
  const auto& v = device.draws[0].vertices;
  EXPECT_NEAR(v[0].position.x, 10.0f, 1e-3f);
  EXPECT_NEAR(v[0].position.y, 940.0f, 1e-3f);
  EXPECT_EQ(v[0].uv, glm::vec2(0, 1)) << "the bottom of the picture is its last row on the device";
  EXPECT_NEAR(v[2].position.x, 110.0f, 1e-3f);
  EXPECT_NEAR(v[2].position.y, 840.0f, 1e-3f);
  EXPECT_EQ(v[2].uv, glm::vec2(1, 0));
}

TEST_F(RenderContextFixture, ATexturedRectangleIsSplitAlongTheFallingDiagonal) {
  RenderContext context = Screen();
  context.DrawTriangles(&picture, kSquare, kRisingSplit);
  const auto& first = device.draws[0].indices;
  ASSERT_EQ(first.size(), 6u);
  // Corner 1 is the top-left on the device and corner 3 the bottom-right.
  EXPECT_NE(std::find(first.begin(), first.begin() + 3, 1u), first.begin() + 3);
  EXPECT_NE(std::find(first.begin(), first.begin() + 3, 3u), first.begin() + 3);
  EXPECT_NE(std::find(first.begin() + 3, first.end(), 1u), first.end());
  EXPECT_NE(std::find(first.begin() + 3, first.end(), 3u), first.end());

  MeshVertex warped[4] = {kSquare[0], kSquare[1], kSquare[2], kSquare[3]};
  warped[2].uv = {0.5f, 0.5f};  // not a plain rectangle of the picture: its split is kept
  context.DrawTriangles(&picture, warped, kRisingSplit);
  EXPECT_EQ(device.draws[1].indices, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
}

TEST_F(RenderContextFixture, TrianglesBehindAPerspectiveViewAreLeftOut) {
  glm::mat4 flipped(1.0f);
  flipped[3][3] = -1.0f;  // every point ends behind the view
  RenderContext context(std::shared_ptr<platform::RenderDevice>(&device, [](auto*) {}), flipped, {0, 0, 540, 960},
                        {0, 0, 540, 960}, nullptr);
  context.DrawTriangles(nullptr, kSquare, kRisingSplit);
  EXPECT_TRUE(device.draws.empty());
}
