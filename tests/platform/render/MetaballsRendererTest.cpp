// The metaballs effect on the recording null device: its blobs are drawn, switched off on
// screen, into its off-screen picture by a command buffer on the main camera, recorded again
// only after the blobs changed; the compositing material takes the colours and the opacity.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WorldRenderFixture.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Screen.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MetaballsRegisterRenderer.h"
#include "platform/render/MetaballsRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"

using platform::Color;
using platform::GameObject;
using platform::MetaballsRenderer;

namespace {

class MetaballsRendererTest : public rendertest::WorldRenderFixture {
 protected:
  // The effect over the camera's whole view, its picture at 1 / `downsample` of the screen.
  MetaballsRenderer& Effect(int downsample = 1) {
    platform::BuildScope build;
    auto& object = GameObject::Create("Metaballs");
    auto& window = object.AddComponent<platform::MeshRenderer>();
    window.transform().SetLocalScale({10.0f * 540.0f / 960.0f, 10.0f, 1.0f});
    window.SetMaterial(std::make_shared<platform::Material>("Metaballs/Composite"));
    auto& effect = object.AddComponent<MetaballsRenderer>();
    effect.m_downsample = downsample;
    return effect;
  }
  platform::SpriteRenderer& Blob(Color channel, float x = 0.0f) {
    auto& object = GameObject::Create("Blob");
    object.transform().SetPosition({x, 0.0f, 0.0f});
    auto& renderer = object.AddComponent<platform::SpriteRenderer>();
    renderer.sprite = SolidSprite(Color::White());
    renderer.material().SetColor(channel);
    renderer.material().blend = platform::BlendMode::Add;
    object.AddComponent<platform::MetaballsRegisterRenderer>();
    return renderer;
  }
  platform::TextureId Picture(MetaballsRenderer& effect) {
    return effect.metaballRT()->DeviceTexture(render.devicePtr());
  }
  std::vector<uitest::RecordingRenderDevice::Draw> DrawsInto(platform::TextureId target) {
    std::vector<uitest::RecordingRenderDevice::Draw> into;
    for (auto& draw : TakeDraws()) {
      if (draw.target == target) into.push_back(std::move(draw));
    }
    return into;
  }
};

}  // namespace

TEST_F(MetaballsRendererTest, BlobsAreDrawnIntoThePublishedPictureInsteadOfOnScreenInTheirOrder) {
  MetaballsRenderer& effect = Effect(2);
  ASSERT_TRUE(effect.metaballRT());
  EXPECT_EQ(effect.metaballRT()->width(), 270);
  EXPECT_EQ(effect.metaballRT()->height(), 480);
  EXPECT_EQ(platform::Shader::GetGlobalTexture("_MetaballRT"), effect.metaballRT());
  EXPECT_EQ(MetaballsRenderer::METABALL_RT(), platform::Shader::PropertyToID("_MetaballRT"));
  const auto buffers = camera->GetCommandBuffers(platform::CameraEvent::BeforeForwardOpaque);
  ASSERT_EQ(buffers.size(), 1u);
  EXPECT_EQ(buffers[0]->name, "Metaballs: draw particles to a render texture.");

  platform::SpriteRenderer& red = Blob(Color::Red(), -1.0f);
  platform::SpriteRenderer& green = Blob(Color::Green(), 1.0f);
  EXPECT_FALSE(red.enabled());
  EXPECT_FALSE(green.enabled());
  Frame();  // the buffer is recorded again in this frame's update, before the camera draws
  const platform::TextureId picture = Picture(effect);
  EXPECT_EQ(DrawsInto(picture).size(), 2u);
  Frame();
  auto draws = DrawsInto(picture);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_LT(draws[0].vertices[0].position.x, draws[1].vertices[0].position.x) << "registration order";
  EXPECT_EQ(draws[0].vertices[0].color, platform::Color32(255, 0, 0, 255));
  // The picture's pixels: the camera's view spread over its 270 x 480.
  EXPECT_NEAR(
      uitest::RecordingRenderDevice::BottomRight(draws[1]).x - uitest::RecordingRenderDevice::TopLeft(draws[1]).x,
      48.0f, 0.5f);
  EXPECT_EQ(effect.metaballRT()->ReadBack().At(0, 0), platform::Color32(0, 0, 0, 0)) << "cleared to transparent";
}

TEST_F(MetaballsRendererTest, ManyBlobsInOneFrameRecordTheBufferOnceInTheNextUpdate) {
  MetaballsRenderer& effect = Effect();
  Frame();
  const int fills = effect.commandBufferFills();
  for (int i = 0; i < 5; ++i) Blob(Color::Blue(), 0.3f * static_cast<float>(i));
  EXPECT_EQ(effect.commandBufferFills(), fills) << "nothing recorded before the update";
  Frame();
  EXPECT_EQ(effect.commandBufferFills(), fills + 1);
  EXPECT_EQ(effect.command()->commandCount(), 2 + 5);  // target, clear, five blobs
  Frame(10);
  EXPECT_EQ(effect.commandBufferFills(), fills + 1) << "no rebuild while the blobs stay";
}

TEST_F(MetaballsRendererTest, WithNoBlobLeftNothingIsDrawnAndThePictureKeepsItsLastContent) {
  MetaballsRenderer& effect = Effect();
  auto& blob = Blob(Color::Red());
  Frame(2);
  const platform::TextureId picture = Picture(effect);
  ASSERT_FALSE(DrawsInto(picture).empty());

  platform::Object::Destroy(blob.gameObject());
  Frame(2);
  EXPECT_EQ(effect.rendererCount(), 0u);
  EXPECT_EQ(effect.command()->commandCount(), 0);
  // Something the buffer never writes, put into the picture: it stays there.
  device.SetRenderTarget(picture);
  device.Clear(Color(0, 0, 1, 1));
  device.SetRenderTarget({});
  TakeDraws();
  Frame(3);
  EXPECT_TRUE(DrawsInto(picture).empty());
  EXPECT_EQ(effect.metaballRT()->ReadBack().At(10, 10), platform::Color32(0, 0, 255, 255));
}

TEST_F(MetaballsRendererTest, ThePictureKeepsTheSizeItWasMadeWith) {
  MetaballsRenderer& effect = Effect();
  platform::Screen::SetSize(1080, 1920);
  Blob(Color::Red());
  Frame(2);
  EXPECT_EQ(effect.metaballRT()->width(), 540);
  EXPECT_EQ(effect.metaballRT()->height(), 960);
}

TEST_F(MetaballsRendererTest, TheCompositeTakesTheThreeColoursAndTheOpacity) {
  MetaballsRenderer& effect = Effect();
  const std::array<Color, 3> colours{Color(0.8f, 0.4f, 0.0f, 1.0f), Color(0.3f, 0.7f, 0.9f, 1.0f),
                                     Color(0.9f, 0.9f, 0.3f, 1.0f)};
  effect.SetColors(colours);
  effect.SetAlpha(0.25f);
  platform::Material& composite = effect.GetComponent<platform::MeshRenderer>()->material();
  EXPECT_EQ(composite.GetColor("_Color0"), colours[0]);
  EXPECT_EQ(composite.GetColor("_Color1"), colours[1]);
  EXPECT_EQ(composite.GetColor("_Color2"), colours[2]);
  EXPECT_EQ(composite.GetFloat("_Alpha"), 0.25f);
  EXPECT_EQ(effect.alpha(), 0.25f);
}

TEST_F(MetaballsRendererTest, SwitchedOffTheEffectLeavesTheCameraAndGoneItReleasesItsPicture) {
  MetaballsRenderer& effect = Effect();
  effect.SetEnabled(false);
  EXPECT_TRUE(camera->GetCommandBuffers(platform::CameraEvent::BeforeForwardOpaque).empty());
  effect.SetEnabled(true);
  EXPECT_EQ(camera->GetCommandBuffers(platform::CameraEvent::BeforeForwardOpaque).size(), 1u);
  auto picture = effect.metaballRT();
  platform::Object::Destroy(effect.gameObject());
  Frame();
  EXPECT_FALSE(picture->IsCreated());
  EXPECT_EQ(platform::Shader::GetGlobalTexture("_MetaballRT"), nullptr);
  EXPECT_TRUE(camera->GetCommandBuffers(platform::CameraEvent::BeforeForwardOpaque).empty());
}
