// The game's effects drawn for real by the software renderer, off screen: a liquid up
// to its height, metaballs merging into one liquid, the guide's overlay with its hole.
#include <gtest/gtest.h>

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "OffscreenPicture.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"

using picturetest::Blob;
using picturetest::Near;
using picturetest::Picture;
using picturetest::Solid;
using platform::Color;
using platform::GameObject;
using platform::Material;

TEST(WorldEffectPictureTest, ALiquidLayerFillsItsQuadUpToItsHeight) {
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

TEST(WorldEffectPictureTest, MetaballsMergeNearbyBlobsIntoOneLiquid) {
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

TEST(WorldEffectPictureTest, TheGuidesOverlayDarkensEverythingButItsHole) {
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
