#include "platform/render/LineStrip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "support/TestWorld.h"

using platform::Color;
using platform::LineStrip;
using platform::LineStripStyle;
using platform::MeshVertex;

namespace {

struct Built {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  int triangles() const { return static_cast<int>(indices.size() / 3); }
};

Built Build(const std::vector<glm::vec3>& points, const LineStripStyle& style = {}) {
  Built b;
  LineStrip::Build(points, style, b.vertices, b.indices);
  return b;
}

// The area the triangles cover, each counted once.
float Area(const Built& b) {
  float area = 0.0f;
  for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
    glm::vec3 p = b.vertices[b.indices[i]].position;
    glm::vec3 q = b.vertices[b.indices[i + 1]].position;
    glm::vec3 r = b.vertices[b.indices[i + 2]].position;
    area += 0.5f * glm::length(glm::cross(q - p, r - p));
  }
  return area;
}

}  // namespace

TEST(LineStripTest, AStraightLineIsTwoCornersPerPointAndTwoTrianglesPerSegment) {
  for (int points : {2, 3, 10, 334}) {
    SCOPED_TRACE(points);
    std::vector<glm::vec3> line;
    for (int i = 0; i < points; ++i) line.push_back({0.1f * static_cast<float>(i), 0, 0});
    Built b = Build(line);
    EXPECT_EQ(b.vertices.size(), static_cast<size_t>(2 * points));
    EXPECT_EQ(b.triangles(), 2 * (points - 1));
  }
}

TEST(LineStripTest, TheBandIsAsWideAsAskedAlongTheWholeLine) {
  LineStripStyle style;
  style.width = [](float t) { return 0.15f + t * 0.85f; };  // 0.15 at the start, 1 at the end
  Built b = Build({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, style);
  ASSERT_EQ(b.vertices.size(), 6u);
  EXPECT_NEAR(glm::distance(b.vertices[0].position, b.vertices[1].position), 0.15f, 1e-5f);
  EXPECT_NEAR(glm::distance(b.vertices[2].position, b.vertices[3].position), 0.575f, 1e-5f);
  EXPECT_NEAR(glm::distance(b.vertices[4].position, b.vertices[5].position), 1.0f, 1e-5f);
  // Straight along x, seen from the front: the band spreads in y, left side up.
  EXPECT_NEAR(b.vertices[0].position.y, 0.075f, 1e-5f);
  EXPECT_EQ(b.vertices[0].uv, glm::vec2(0, 1));
  EXPECT_EQ(b.vertices[5].uv, glm::vec2(1, 0));
  EXPECT_NEAR(Area(b), 0.5f * (0.15f + 0.575f) + 0.5f * (0.575f + 1.0f), 1e-4f);
}

TEST(LineStripTest, ColoursFollowTheLengthNotThePointCount) {
  LineStripStyle style;
  style.color = [](float t) { return Color::Lerp(Color::Red(), Color::Blue(), t); };
  Built b = Build({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}}, style);
  EXPECT_EQ(b.vertices[0].color, Color::Red());
  EXPECT_EQ(b.vertices[2].color, Color::Lerp(Color::Red(), Color::Blue(), 0.25f));
  EXPECT_EQ(b.vertices[4].color, Color::Blue());
}

TEST(LineStripTest, ASharpCornerIsMitredAndARoundedOneKeepsItsWidth) {
  // Up, then right: a right-hand turn, its outer side on the left.
  std::vector<glm::vec3> corner{{0, -1, 0}, {0, 0, 0}, {1, 0, 0}};
  Built mitred = Build(corner);
  ASSERT_EQ(mitred.vertices.size(), 6u);
  EXPECT_NEAR(glm::length(mitred.vertices[2].position), 0.5f * std::sqrt(2.0f), 1e-5f);

  LineStripStyle round;
  round.cornerVertices = 4;
  Built rounded = Build(corner, round);
  // The corner: an inner corner, both ends of the arc and the four between.
  EXPECT_EQ(rounded.vertices.size(), 4u + 7u);
  int onArc = 0;
  for (const MeshVertex& v : rounded.vertices) {
    if (v.position.x < 0.0f && v.position.y > 0.0f) {  // the outer side of this corner
      EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-5f);
      ++onArc;
    }
  }
  EXPECT_EQ(onArc, 4);  // the arc corners strictly between its two ends
  EXPECT_EQ(rounded.triangles(), 2 * 2 + 5);
}

TEST(LineStripTest, CapsRoundBothEndsWithHalfDiscs) {
  for (int caps : {1, 2, 6}) {
    SCOPED_TRACE(caps);
    LineStripStyle style;
    style.capVertices = caps;
    Built b = Build({{0, 0, 0}, {2, 0, 0}}, style);
    EXPECT_EQ(b.vertices.size(), 4u + 2u * static_cast<size_t>(caps + 1));  // each cap: a centre and its arc
    EXPECT_EQ(b.triangles(), 2 + 2 * (caps + 1));
    for (const MeshVertex& v : b.vertices) {
      EXPECT_GE(v.position.x, -0.5f - 1e-5f);
      EXPECT_LE(v.position.x, 2.5f + 1e-5f);
    }
  }
}

TEST(LineStripTest, ALoopClosesBackOnItsFirstPoint) {
  std::vector<glm::vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  LineStripStyle style;
  style.loop = true;
  style.width = [](float) { return 0.2f; };
  Built b = Build(square, style);
  EXPECT_EQ(b.triangles(), 2 * 4);
  // A closed frame 1.2 wide outside and 0.8 inside.
  EXPECT_NEAR(Area(b), 1.2f * 1.2f - 0.8f * 0.8f, 1e-4f);
  EXPECT_EQ(b.vertices.back().uv.x, 1.0f);
}

TEST(LineStripTest, RepeatedPointsAreDroppedAndOnePointDrawsNothing) {
  EXPECT_EQ(Build({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}}).triangles(), 2);
  EXPECT_EQ(Build({{3, 3, 0}}).triangles(), 0);
  EXPECT_EQ(Build({{3, 3, 0}, {3, 3, 0}}).triangles(), 0);
  EXPECT_EQ(Build({}).triangles(), 0);
}

TEST(LineStripTest, TiledTextureCountsWorldUnits) {
  LineStripStyle style;
  style.tileTexture = true;
  Built b = Build({{0, 0, 0}, {1.5f, 0, 0}, {1.5f, 2, 0}}, style);
  EXPECT_FLOAT_EQ(b.vertices[2].uv.x, 1.5f);
  EXPECT_FLOAT_EQ(b.vertices[4].uv.x, 3.5f);
}

TEST(LineRendererTest, PointsAreAddedOneByOneAsTheChalkAdvances) {
  support::TestWorld world;
  auto& line = platform::GameObject::Create("Chalk").AddComponent<platform::LineRenderer>();
  line.startWidth = line.endWidth = 0.15f;
  line.SetPositionCount(0);
  for (int i = 0; i < 3; ++i) {
    line.SetPositionCount(i + 1);
    line.SetPosition(i, {static_cast<float>(i), 1, 0});
  }
  EXPECT_EQ(line.positionCount(), 3);
  EXPECT_EQ(line.GetPosition(2), glm::vec3(2, 1, 0));
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  line.BakeMesh(vertices, indices);
  EXPECT_EQ(indices.size(), 12u);
  EXPECT_NEAR(line.bounds().size.x, 2.15f, 1e-5f);

  line.SetPosition(3, {9, 9, 9});
  EXPECT_TRUE(world.logs().Contains(platform::LogLevel::Error, "LineRenderer.SetPosition"));
  EXPECT_EQ(line.positionCount(), 3);
}

TEST(LineRendererTest, AWidthCurveWinsOverStartAndEndWidths) {
  support::TestWorld world;
  auto& line = platform::GameObject::Create("Line").AddComponent<platform::LineRenderer>();
  line.startWidth = 1.0f;
  line.endWidth = 3.0f;
  EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 2.0f);
  line.widthCurve = platform::AnimationCurve::Linear(0, 0.5f, 1, 0.1f);
  line.widthMultiplier = 2.0f;
  EXPECT_FLOAT_EQ(line.WidthAt(0.0f), 1.0f);
  EXPECT_NEAR(line.WidthAt(1.0f), 0.2f, 1e-6f);
}
