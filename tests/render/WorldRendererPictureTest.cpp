// The world renderers drawn for real by the software renderer, off screen: sprites,
// lines, masks and particles land where they should, in their colours, and the same run
// gives the same bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "OffscreenPicture.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"

using picturetest::Near;
using picturetest::Picture;
using picturetest::Solid;
using platform::Color;
using platform::Color32;
using platform::GameObject;
using platform::PixelBuffer;

TEST(WorldRendererPictureTest, ARedSpritesCentreIsRed) {
  Picture p;
  REQUIRE_PICTURE(p);
  auto& sprite = GameObject::Create("Trace").AddComponent<platform::SpriteRenderer>();
  sprite.sprite = platform::Sprite::FromTexture(Solid(Color::Red()), 20.0f);
  sprite.transform().SetPosition({1, 2, 0});
  p.Frame();
  EXPECT_TRUE(Near(p.At({1, 2}), {255, 0, 0, 255}, 0));
  EXPECT_TRUE(Near(p.At({1.4f, 2.4f}), {255, 0, 0, 255}, 0));
  EXPECT_TRUE(Near(p.At({1.6f, 2}), {0, 0, 0, 255}, 0));
  EXPECT_TRUE(Near(p.At({-2, -3}), {0, 0, 0, 255}, 0));
}

TEST(WorldRendererPictureTest, AChalkLineIsDrawnAlongItsPoints) {
  Picture p;
  REQUIRE_PICTURE(p);
  auto& line = GameObject::Create("Chalk").AddComponent<platform::LineRenderer>();
  line.startWidth = line.endWidth = 0.5f;
  line.startColor = line.endColor = Color::Green();
  line.numCapVertices = 4;
  std::vector<glm::vec3> points{{-2, 0, 0}, {0, 2, 0}, {2, 0, 0}};
  line.SetPositions(points);
  p.Frame();
  EXPECT_TRUE(Near(p.At({-1, 1}), {0, 255, 0, 255}, 0));
  EXPECT_TRUE(Near(p.At({1, 1}), {0, 255, 0, 255}, 0));
  EXPECT_TRUE(Near(p.At({-2.15f, 0}), {0, 255, 0, 255}, 0));  // inside the round cap
  EXPECT_TRUE(Near(p.At({0, 0}), {0, 0, 0, 255}, 0));
}

TEST(WorldRendererPictureTest, AMaskShowsTheFillOnlyWhereItPassesTheCutOff) {
  Picture p;
  REQUIRE_PICTURE(p);
  auto& fill = GameObject::Create("Fill").AddComponent<platform::SpriteRenderer>();
  fill.sprite = platform::Sprite::FromTexture(Solid(Color::Green(), 40), 20.0f);  // 2 units square
  fill.maskInteraction = platform::SpriteMaskInteraction::VisibleInsideMask;
  // The mask's alpha grows from left to right: a cut-off of one half keeps the right half.
  auto ramp = std::make_shared<platform::Texture2D>(40, 40);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) ramp->SetPixel(x, y, Color(1, 1, 1, (x + 0.5f) / 40.0f));
  }
  auto& mask = GameObject::Create("Mask").AddComponent<platform::SpriteMask>();
  mask.sprite = platform::Sprite::FromTexture(ramp, 20.0f);
  mask.alphaCutoff = 0.5f;
  p.Frame();
  EXPECT_TRUE(Near(p.At({0.5f, 0}), {0, 255, 0, 255}, 0));
  EXPECT_TRUE(Near(p.At({-0.5f, 0}), {0, 0, 0, 255}, 0));
  mask.alphaCutoff = 0.0f;
  p.Frame();
  EXPECT_TRUE(Near(p.At({-0.5f, 0}), {0, 255, 0, 255}, 0));
}

namespace {

// A spray of particles left behind by an emitter crossing the screen.
PixelBuffer Trail(uint32_t seed) {
  Picture p(seed);
  if (!p.ready()) return {};
  auto& ps = GameObject::Create("Powder").AddComponent<platform::ParticleSystem>();
  ps.main().simulationSpace = platform::ParticleSystemSimulationSpace::World;
  ps.main().startLifetime = 5.0f;
  ps.main().startSpeed = platform::MinMaxCurve::Between(0.2f, 1.0f);
  ps.main().startSize = 0.4f;
  ps.main().startColor = Color(1, 0.8f, 0.2f, 1);
  ps.shape().shapeType = platform::ParticleSystemShapeType::Circle;
  ps.shape().radius = 0.2f;
  ps.emission().rateOverTime = 0.0f;
  ps.emission().rateOverDistance = 10.0f;
  for (int i = 0; i <= 20; ++i) {
    ps.transform().SetPosition({-2.5f + 0.25f * static_cast<float>(i), 0, 0});
    p.Frame();
  }
  return p.shot;
}

}  // namespace

TEST(WorldRendererPictureTest, AParticleTrailLeavesColouredPixelsAndTheSameSeedTheSameBytes) {
  PixelBuffer first = Trail(3);
  ASSERT_FALSE(first.empty()) << "no software renderer";
  // The trail spans the emitter's path across the screen, near the middle row only.
  int columns = 0, strays = 0;
  for (int x = 0; x < first.width(); ++x) {
    bool reached = false;
    for (int y = 0; y < first.height(); ++y) {
      Color32 c = first.At(x, y);
      if (c.r < 60 || c.b >= c.r) continue;
      if (std::abs(y - picturetest::kHeight / 2) <= 30) {
        reached = true;
      } else {
        ++strays;
      }
    }
    if (reached) ++columns;
  }
  EXPECT_GT(columns, 90);
  EXPECT_EQ(strays, 0);
  EXPECT_EQ(first.At(5, 5), Color32(0, 0, 0, 255));
  EXPECT_TRUE(first == Trail(3));
  EXPECT_FALSE(first == Trail(4));
}
