// The world renderers drawn for real by the software renderer, off screen: sprites,
// quads, lines, particles, masks and the game's effects land where they should, in
// their colours, and the same run gives the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Camera.h"
#include "platform/CommandBuffer.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/RenderSystem.h"
#include "platform/RenderTexture.h"
#include "platform/Screen.h"
#include "platform/Shader.h"
#include "platform/SpriteMask.h"
#include "platform/SpriteRenderer.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "support/TestWorld.h"

using platform::Color;
using platform::Color32;
using platform::GameObject;
using platform::Material;
using platform::PixelBuffer;

namespace {

// A small screen keeps the software renderer quick: 10 world units tall, 20 pixels each.
constexpr int kWidth = 120;
constexpr int kHeight = 200;
constexpr float kPixelsPerUnit = 20.0f;

bool Near(Color32 a, Color32 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class Picture {
 public:
  explicit Picture(uint32_t seed = 1) : m_world(support::TestWorldOptions{.seed = seed}) {
    platform::Screen::SetSize(kWidth, kHeight);
    m_device = platform::SdlRenderDevice::CreateOffscreen(kWidth, kHeight);
    if (!m_device) return;
    auto& render = platform::RenderSystem::Install(m_world.engine(), *m_device, nullptr, nullptr);
    render.onFrameDrawn.Add([this] { shot = m_device->ReadPixels({}); });
    auto& go = GameObject::Create("Main Camera");
    go.tag = "MainCamera";
    go.transform().SetPosition({0, 0, -10});
    camera = &go.AddComponent<platform::Camera>();
    camera->orthographicSize = 5.0f;
    camera->backgroundColor = Color::Black();
  }

  bool ready() const { return m_device != nullptr; }
  std::shared_ptr<platform::RenderDevice> device() { return platform::RenderSystem::CurrentDevice(); }
  void Frame(int frames = 1) { m_world.Step(frames, 1.0 / 30.0); }

  // The screen's pixel under a world point.
  Color32 At(glm::vec2 world) const {
    int x = static_cast<int>(std::floor(kWidth / 2.0f + world.x * kPixelsPerUnit));
    int y = static_cast<int>(std::floor(kHeight / 2.0f - world.y * kPixelsPerUnit));
    return shot.At(x, y);
  }
  int CountNotBlack() const {
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        Color32 c = shot.At(x, y);
        if (c.r > 8 || c.g > 8 || c.b > 8) ++count;
      }
    }
    return count;
  }

  PixelBuffer shot;
  platform::Camera* camera = nullptr;

 private:
  // The device is made after the world and goes after it, as the host's does.
  std::unique_ptr<platform::SdlRenderDevice> m_device;
  support::TestWorld m_world;
};

std::shared_ptr<platform::Texture2D> Solid(Color color, int side = 20) {
  auto texture = std::make_shared<platform::Texture2D>(side, side);
  texture->pixels().Fill(Color32::From(color));
  return texture;
}

// A blob whose alpha falls from 1 at its centre to 0 at its rim, one world unit round.
std::shared_ptr<platform::Sprite> Blob() {
  constexpr int kSide = 40;
  auto texture = std::make_shared<platform::Texture2D>(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      float d = std::hypot(x + 0.5f - kSide / 2.0f, y + 0.5f - kSide / 2.0f) / (kSide / 2.0f);
      texture->SetPixel(x, y, Color(1, 1, 1, std::max(0.0f, 1.0f - d)));
    }
  }
  return platform::Sprite::FromTexture(texture, kSide / 2.0f);
}

}  // namespace

// The picture classes keep the world first and the device last; a test that cannot get
// a software renderer says so rather than passing.
#define REQUIRE_PICTURE(p) ASSERT_TRUE((p).ready()) << "no software renderer"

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

TEST(WorldRendererPictureTest, ALiquidLayerFillsItsQuadUpToItsHeight) {
  Picture p;
  REQUIRE_PICTURE(p);
  auto& layer = GameObject::Create("Liquid").AddComponent<platform::MeshRenderer>();
  layer.transform().SetLocalScale({2, 4, 1});
  layer.SetMaterial(std::make_shared<Material>("Liquid/Fill"));
  layer.material().SetMainTexture(Solid(Color::White()));
  layer.material().SetColor(Color::Blue());
  layer.material().SetFloat("_LiquidHeight", 0.5f);
  p.Frame();
  EXPECT_TRUE(Near(p.At({0, -1.5f}), {0, 0, 255, 255}, 0));
  EXPECT_TRUE(Near(p.At({0, 1.5f}), {0, 0, 0, 255}, 0));
  layer.material().SetFloat("_LiquidHeight", 0.9f);
  p.Frame();
  EXPECT_TRUE(Near(p.At({0, 1.5f}), {0, 0, 255, 255}, 0));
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
      if (std::abs(y - kHeight / 2) <= 30) {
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

TEST(WorldRendererPictureTest, MetaballsMergeNearbyBlobsIntoOneLiquid) {
  Picture p;
  REQUIRE_PICTURE(p);
  auto target = std::make_shared<platform::RenderTexture>(p.camera->pixelWidth(), p.camera->pixelHeight());
  ASSERT_TRUE(target->Create());
  platform::Shader::SetGlobalTexture("_MetaballRT", target);

  // Two drops of the first liquid, drawn only into the texture, adding up where they meet.
  auto drop = std::make_shared<Material>();
  drop->blend = platform::BlendMode::Add;
  drop->SetColor(Color::Red());
  platform::CommandBuffer buffer;
  buffer.SetRenderTarget(target);
  buffer.ClearRenderTarget(false, true, Color::Clear());
  for (float x : {-0.5f, 0.5f}) {
    auto& blob = GameObject::Create("Drop").AddComponent<platform::SpriteRenderer>();
    blob.sprite = Blob();
    blob.SetSharedMaterial(drop);
    blob.transform().SetPosition({x, 0, 0});
    blob.SetEnabled(false);
    buffer.DrawRenderer(blob);
  }
  auto& liquid = GameObject::Create("Liquid").AddComponent<platform::MeshRenderer>();
  liquid.transform().SetLocalScale({6, 10, 1});
  liquid.SetMaterial(std::make_shared<Material>("Metaballs/Composite"));
  liquid.material().SetColor("_Color0", Color(0.2f, 0.6f, 1.0f, 1));

  buffer.Execute(p.device(), *p.camera);
  p.Frame();
  EXPECT_TRUE(Near(p.At({0, 0}), {51, 153, 255, 255}, 2));      // between the two: merged
  EXPECT_TRUE(Near(p.At({-0.5f, 0}), {51, 153, 255, 255}, 2));  // a drop's own centre
  EXPECT_TRUE(Near(p.At({1.3f, 0}), {0, 0, 0, 255}, 0));        // a drop's faint rim stays dry
  EXPECT_TRUE(Near(p.At({0, 0.75f}), {0, 0, 0, 255}, 0));

  liquid.material().SetFloat("_Alpha", 0.0f);  // faded out
  p.Frame();
  EXPECT_TRUE(Near(p.At({0, 0}), {0, 0, 0, 255}, 0));
}

TEST(WorldRendererPictureTest, TheGuidesOverlayDarkensEverythingButItsHole) {
  Picture p;
  REQUIRE_PICTURE(p);
  auto& back = GameObject::Create("Background").AddComponent<platform::SpriteRenderer>();
  back.sprite = platform::Sprite::FromTexture(Solid(Color::White(), 20), 2.0f);  // 10 units square
  auto& overlay = GameObject::Create("Mask").AddComponent<platform::MeshRenderer>();
  overlay.sortingOrder = 1;
  overlay.transform().SetLocalScale({6, 10, 1});
  overlay.SetMaterial(std::make_shared<Material>("UI/AreaMask"));
  Material& mask = overlay.material();
  mask.SetColor(Color(0, 0, 0, 0.6f));
  p.Frame();
  EXPECT_TRUE(Near(p.At({0, 0}), {102, 102, 102, 255}, 2));  // no hole yet

  // A hole one unit square around (1, 1): the quad's space is 6 x 10 units per unit.
  auto holeAt = [](glm::vec2 centre) {
    glm::vec2 local = centre / glm::vec2(6, 10);
    glm::vec2 size = glm::vec2(1, 1) / glm::vec2(6, 10);
    return glm::scale(glm::mat4(1.0f), {1 / size.x, 1 / size.y, 0}) *
           glm::translate(glm::mat4(1.0f), {-(local - size * 0.5f), 0});
  };
  mask.SetMatrix("internalWorldToMaskMatrix", holeAt({1, 1}));
  mask.SetVector("internalClipAtten", {0, 1, 0, 0});
  p.Frame();
  EXPECT_TRUE(Near(p.At({1, 1}), {255, 255, 255, 255}, 2));
  EXPECT_TRUE(Near(p.At({1.4f, 0.6f}), {255, 255, 255, 255}, 2));
  EXPECT_TRUE(Near(p.At({1.7f, 1}), {102, 102, 102, 255}, 2));
  EXPECT_TRUE(Near(p.At({-2, -2}), {102, 102, 102, 255}, 2));

  mask.SetMatrix("internalWorldToMaskMatrix", holeAt({-2, -2}));
  p.Frame();
  EXPECT_TRUE(Near(p.At({-2, -2}), {255, 255, 255, 255}, 2));
  EXPECT_TRUE(Near(p.At({1, 1}), {102, 102, 102, 255}, 2));

  mask.SetVector("internalClipAtten", {0, 0, 0, 0});  // cleared
  p.Frame();
  EXPECT_TRUE(Near(p.At({-2, -2}), {102, 102, 102, 255}, 2));
}
