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
}

// The software renderer would copy a rectangle of one colour as a whole picture, which cannot
// show a warped or a turned one: such a pair keeps its split and shares no corner, so it is
// drawn as the two triangles it is.
TEST_F(RenderContextFixture, ARectangleNoCopyCanShowIsDrawnAsTwoTriangles) {
  struct Case {
    const char* name;
    glm::vec2 uvs[4];
  };
  const Case cases[] = {{"warped", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {1, 0}}},
                        {"turned a quarter", {{1, 0}, {0, 0}, {0, 1}, {1, 1}}}};
  RenderContext context = Screen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshVertex square[4] = {kSquare[0], kSquare[1], kSquare[2], kSquare[3]};
    for (int k = 0; k < 4; ++k) square[k].uv = c.uvs[k];
    device.draws.clear();
    context.DrawTriangles(&picture, square, kRisingSplit);
    ASSERT_EQ(device.draws.size(), 1u);
    const auto& draw = device.draws[0];
    ASSERT_EQ(draw.indices.size(), 6u);
    for (int k = 0; k < 6; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(draw.vertices[draw.indices[k]].position, draw.vertices[kRisingSplit[k]].position);
      EXPECT_EQ(draw.vertices[draw.indices[k]].uv, draw.vertices[kRisingSplit[k]].uv);
    }
    for (int k = 3; k < 6; ++k)
      EXPECT_EQ(std::find(draw.indices.begin(), draw.indices.begin() + 3, draw.indices[k]), draw.indices.begin() + 3);
  }
}

TEST_F(RenderContextFixture, TrianglesBehindAPerspectiveViewAreLeftOut) {
  glm::mat4 flipped(1.0f);
  flipped[3][3] = -1.0f;  // every point ends behind the view
  RenderContext context(std::shared_ptr<platform::RenderDevice>(&device, [](auto*) {}), flipped, {0, 0, 540, 960},
                        {0, 0, 540, 960}, nullptr);
  context.DrawTriangles(nullptr, kSquare, kRisingSplit);
  EXPECT_TRUE(device.draws.empty());
}
