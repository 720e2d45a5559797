// What the world renderers hand the drawing device, seen through the recording null device.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "WorldRenderFixture.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

using platform::Color;
using platform::Color32;
using platform::GameObject;
using platform::Material;
using platform::Vertex;
using rendertest::WorldRenderFixture;

namespace {

struct Box {
  glm::vec2 min{1e9f};
  glm::vec2 max{-1e9f};
};

Box Extent(const std::vector<Vertex>& vertices) {
  Box box;
  for (const Vertex& v : vertices) {
    box.min = glm::min(box.min, v.position);
    box.max = glm::max(box.max, v.position);
  }
  return box;
}

void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class WorldRendererDrawTest : public WorldRenderFixture {};

}  // namespace

TEST_F(WorldRendererDrawTest, ASpriteIsAQuadOfItsSizeInItsColourTimesItsMaterials) {
  auto& renderer = GameObject::Create("Trace").AddComponent<platform::SpriteRenderer>();
  renderer.transform().SetPosition({1, 0, 0});
  renderer.sprite = SolidSprite(Color::Red());
  renderer.color = Color(1, 1, 1, 0.5f);
  renderer.material().SetColor(Color(0, 1, 0, 1));
  Frame();
  auto draws = TakeDraws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_TRUE(draws[0].texture);
  EXPECT_EQ(draws[0].indices.size(), 6u);
  Box box = Extent(draws[0].vertices);
  ExpectNear(box.min, Pixel({0.5f, 0.5f}));
  ExpectNear(box.max, Pixel({1.5f, -0.5f}));
  for (const Vertex& v : draws[0].vertices) EXPECT_EQ(v.color, Color32(0, 255, 0, 128));
  EXPECT_EQ(renderer.bounds().center, glm::vec3(1, 0, 0));
  EXPECT_EQ(renderer.bounds().size, glm::vec3(1, 1, 0));
}

TEST_F(WorldRendererDrawTest, AFlippedSpriteShowsItsPictureMirrored) {
  auto& renderer = GameObject::Create("Weapon").AddComponent<platform::SpriteRenderer>();
  renderer.sprite = SolidSprite(Color::White());
  for (bool flip : {false, true}) {
    renderer.flipX = flip;
    Frame();
    auto draws = TakeDraws();
    ASSERT_EQ(draws.size(), 1u);
    auto leftmost = std::min_element(draws[0].vertices.begin(), draws[0].vertices.end(),
                                     [](const Vertex& a, const Vertex& b) { return a.position.x < b.position.x; });
    EXPECT_EQ(leftmost->uv.x, flip ? 1.0f : 0.0f);
  }
}

TEST_F(WorldRendererDrawTest, AQuadShowsItsMaterialsTextureThroughItsScaleAndOffset) {
  auto& quad = GameObject::Create("Strip").AddComponent<platform::MeshRenderer>();
  quad.transform().SetLocalScale({2, 1, 1});
  Frame();
  auto plain = TakeDraws();
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_FALSE(plain[0].texture);  // no texture: a plain white quad
  Box box = Extent(plain[0].vertices);
  EXPECT_NEAR(box.max.x - box.min.x, 2 * kPixelsPerUnit, 0.01f);

  quad.material().SetMainTexture(std::make_shared<platform::Texture2D>(8, 8));
  quad.material().SetMainTextureScale({1, 0.2f});
  quad.material().SetMainTextureOffset({0, 0.4f});
  Frame();
  auto textured = TakeDraws();
  ASSERT_EQ(textured.size(), 1u);
  EXPECT_TRUE(textured[0].texture);
  for (const Vertex& v : textured[0].vertices) {
    // The device counts V from the top: the texture's band 0.4..0.6 from the bottom.
    EXPECT_TRUE(std::abs(v.uv.y - 0.6f) < 1e-5f || std::abs(v.uv.y - 0.4f) < 1e-5f) << v.uv.y;
  }
}

// A one-sided quad is a card: turned away from the camera it shows nothing; a two-sided one
// still shows its picture from behind.
TEST_F(WorldRendererDrawTest, AOneSidedQuadTurnedAwayFromTheCameraIsNotDrawn) {
  struct Case {
    const char* name;
    glm::vec3 euler;
    glm::vec3 scale;
    bool perspective;
    bool drawn;
  };
  const Case cases[] = {
      {"facing the camera", {0, 0, 0}, {1, 1, 1}, false, true},
      {"turned a little", {0, 80, 0}, {1, 1, 1}, false, true},
      {"turned past edge-on", {0, 100, 0}, {1, 1, 1}, false, false},
      {"turned half a turn", {0, 180, 0}, {1, 1, 1}, false, false},
      {"half a turn about the x axis", {180, 0, 0}, {1, 1, 1}, false, false},
      {"spun in its plane", {0, 0, 180}, {1, 1, 1}, false, true},
      {"mirrored by its scale", {0, 0, 0}, {-1, 1, 1}, false, true},
      {"facing a perspective camera", {0, 0, 0}, {1, 1, 1}, true, true},
      {"turned away from a perspective camera", {0, 180, 0}, {1, 1, 1}, true, false},
  };
  auto& quad = GameObject::Create("FinalFace").AddComponent<platform::MeshRenderer>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->orthographic = !c.perspective;
    quad.transform().SetLocalEulerAngles(c.euler);
    quad.transform().SetLocalScale(c.scale);
    quad.oneSided = true;
    Frame();
    EXPECT_EQ(TakeDraws().size(), c.drawn ? 1u : 0u);
    quad.oneSided = false;
    Frame();
    EXPECT_EQ(TakeDraws().size(), 1u) << "two-sided";
  }
}

TEST_F(WorldRendererDrawTest, ALiquidLayerDrawsOnlyUpToItsHeight) {
  auto& layer = GameObject::Create("Liquid0").AddComponent<platform::MeshRenderer>();
  layer.SetMaterial(std::make_shared<Material>("Liquid/Fill"));
  layer.material().SetFloat("_LiquidHeight", 0.25f);
  Frame();
  auto draws = TakeDraws();
  ASSERT_EQ(draws.size(), 1u);
  Box box = Extent(draws[0].vertices);
  EXPECT_NEAR(box.min.y, Pixel({0, -0.25f}).y, 0.01f);
  EXPECT_NEAR(box.max.y, Pixel({0, -0.5f}).y, 0.01f);

  layer.material().SetFloat("_LiquidHeight", 0.0f);
  Frame();
  EXPECT_TRUE(TakeDraws().empty());
}

TEST_F(WorldRendererDrawTest, ALineIsOneBandFromItsStartColourToItsEndColour) {
  auto& line = GameObject::Create("Chalk").AddComponent<platform::LineRenderer>();
  line.startWidth = line.endWidth = 0.15f;
  line.startColor = Color::Red();
  line.endColor = Color::Blue();
  std::vector<glm::vec3> points{{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  line.SetPositions(points);
  line.sortingOrder = 1;
  Frame();
  auto draws = TakeDraws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].indices.size(), 12u);
  EXPECT_EQ(draws[0].vertices.front().color, Color32(255, 0, 0, 255));
  EXPECT_EQ(draws[0].vertices.back().color, Color32(0, 0, 255, 255));
}

TEST_F(WorldRendererDrawTest, ALineInItsObjectsSpaceGoesWithTheObject) {
  auto& line = GameObject::Create("Outline").AddComponent<platform::LineRenderer>();
  line.useWorldSpace = false;
  std::vector<glm::vec3> points{{0, 0, 0}, {1, 0, 0}};
  line.SetPositions(points);
  line.startWidth = line.endWidth = 0.5f;
  line.transform().SetPosition({-2, 1, 0});
  Frame();
  auto draws = TakeDraws();
  ASSERT_EQ(draws.size(), 1u);
  Box box = Extent(draws[0].vertices);
  ExpectNear(box.min, Pixel({-2, 1.25f}));
  ExpectNear(box.max, Pixel({-1, 0.75f}));
}

TEST_F(WorldRendererDrawTest, ParticlesAreOneDrawOfSquaresOfTheirSizes) {
  auto& ps = GameObject::Create("Coins").AddComponent<platform::ParticleSystem>();
  ps.main().startSpeed = 0.0f;
  ps.main().startSize = 0.5f;
  ps.main().startColor = Color(1, 0.8f, 0, 1);
  ps.shape().enabled = false;
  ps.emission().rateOverTime = 0.0f;
  ps.emission().SetBursts({platform::ParticleBurst(0.0f, 3)});
  Frame();
  auto draws = TakeDraws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_TRUE(draws[0].texture);  // the soft dot, with no texture on the material
  EXPECT_EQ(draws[0].indices.size(), 3u * 6u);
  Box box = Extent(draws[0].vertices);
  EXPECT_NEAR(box.max.x - box.min.x, 0.5f * kPixelsPerUnit, 0.01f);
  EXPECT_EQ(draws[0].vertices[0].color, Color32(255, 204, 0, 255));

  ps.Clear();
  Frame();
  EXPECT_TRUE(TakeDraws().empty());
}
