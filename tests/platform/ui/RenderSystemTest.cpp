#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasGroup.h"
#include "support/NotingImageLoader.h"

using platform::Camera;
using platform::GameObject;

namespace {

// Writes "camera/renderer" into a journal each time it is drawn.
class JournalRenderer : public platform::Renderer {
 public:
  std::vector<std::string>* journal = nullptr;
  void Draw(platform::RenderContext& context) override {
    std::string camera = context.camera() ? context.camera()->gameObject().name : "screen";
    journal->push_back(camera + "/" + gameObject().name);
  }
};

class RenderSystemFixture : public uitest::UiFixture {
 protected:
  Camera& MakeCamera(const std::string& name, float depth) {
    auto& go = GameObject::Create(name);
    go.transform().SetPosition({0, 0, -10});
    auto& camera = go.AddComponent<Camera>();
    camera.depth = depth;
    return camera;
  }
  JournalRenderer& MakeRenderer(const std::string& name, int layer, int order, float z, int objectLayer = 0) {
    auto& go = GameObject::Create(name);
    go.layer = objectLayer;
    go.transform().SetPosition({0, 0, z});
    auto& r = go.AddComponent<JournalRenderer>();
    r.sortingLayer = layer;
    r.sortingOrder = order;
    r.journal = &journal;
    return r;
  }

  std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST_F(RenderSystemFixture, RenderersDrawBySortingLayerThenOrderThenFarthestFirst) {
  MakeCamera("Main", 0);
  MakeRenderer("Front", 0, 0, 1);
  MakeRenderer("Back", 0, 0, 5);
  MakeRenderer("Ordered", 0, 3, 9);
  MakeRenderer("Overlay", 1, -5, 9);
  MakeRenderer("Hidden", 2, 0, 0, 7).gameObject().SetActive(false);
  Frame();
  EXPECT_EQ(journal, (Journal{"Main/Back", "Main/Front", "Main/Ordered", "Main/Overlay"}));
}

TEST_F(RenderSystemFixture, CamerasDrawTheirCullingLayersByDepthAfterTheTextureCameras) {
  Camera& ui = MakeCamera("Second", 2);
  ui.cullingMask = 1 << 5;
  Camera& first = MakeCamera("First", 1);
  first.cullingMask = 1 << 0;
  Camera& photo = MakeCamera("Photo", 9);
  photo.targetTexture = std::make_shared<platform::RenderTexture>(64, 64);
  MakeRenderer("Scene", 0, 0, 0, 0);
  MakeRenderer("Badge", 0, 0, 0, 5);
  Frame();
  EXPECT_EQ(journal, (Journal{"Photo/Scene", "Photo/Badge", "First/Scene", "Second/Badge"}));
}

TEST_F(RenderSystemFixture, ACameraRendersOnDemandIntoItsTexture) {
  Camera& camera = MakeCamera("Photo", 0);
  camera.SetEnabled(false);
  camera.backgroundColor = platform::Color(1, 0, 0, 1);
  auto target = std::make_shared<platform::RenderTexture>(8, 4);
  camera.targetTexture = target;
  camera.Render();
  EXPECT_TRUE(target->IsCreated());
  EXPECT_EQ(device.RenderTarget(), platform::TextureId{}) << "the device draws on the screen again";

  platform::Texture2D copy(8, 4);
  copy.ReadPixels(*target, {0, 0, 8, 4}, 0, 0);
  EXPECT_EQ(copy.GetPixel(3, 2), platform::Color(1, 0, 0, 1));
}

TEST_F(RenderSystemFixture, OverlayCanvasesDrawAfterTheCamerasInSortingOrderWithTheirGroupsAlpha) {
  MakeCamera("Main", 0);
  auto& top = MakeCanvas("Top", 2);
  auto& bottom = MakeCanvas("Bottom", 1);
  platform::Image& veil = MakeImage("Veil", top.transform(), {0, 0}, {100, 100});
  veil.color = platform::Color(1, 0, 0, 1);
  auto& group = top.gameObject().AddComponent<platform::CanvasGroup>();
  group.alpha = 0.5f;
  MakeImage("Floor", bottom.transform(), {0, 0}, {100, 100}).color = platform::Color(0, 0, 1, 1);
  platform::Image& gone = MakeImage("Gone", bottom.transform(), {0, 0}, {100, 100});
  gone.gameObject().AddComponent<platform::CanvasGroup>().alpha = 0.0f;

  Frame();
  ASSERT_EQ(device.draws.size(), 2u) << "a branch faded out is not drawn";
  EXPECT_EQ(device.draws[0].vertices[0].color, platform::Color32(0, 0, 255, 255));
  EXPECT_EQ(device.draws[1].vertices[0].color, platform::Color32(255, 0, 0, 128));
  EXPECT_EQ(device.counters().presents, 1);
}

TEST_F(RenderSystemFixture, TheScreenIsDrawnInsideItsFrameOfTheWindow) {
  device.SetOutputSize({740, 960});
  platform::Screen::SetFrame({100, 0, 540, 960});  // bars of 100 pixels left and right
  auto& canvas = MakeCanvas();
  platform::Image& corner = MakeImage("Corner", canvas.transform(), {0, 0}, {100, 100});
  auto& rt = *corner.rectTransform();
  rt.SetAnchorMin({0, 1});
  rt.SetAnchorMax({0, 1});
  rt.SetPivot({0, 1});
  Frame();
  ASSERT_EQ(device.draws.size(), 1u);
  // The top-left corner of the screen, not of the window.
  glm::vec2 topLeft = uitest::RecordingRenderDevice::TopLeft(device.draws[0]);
  glm::vec2 bottomRight = uitest::RecordingRenderDevice::BottomRight(device.draws[0]);
  EXPECT_NEAR(topLeft.x, 100.0f, 1e-3f);
  EXPECT_NEAR(topLeft.y, 0.0f, 1e-3f);
  EXPECT_NEAR(bottomRight.x, 150.0f, 1e-3f);
  EXPECT_NEAR(bottomRight.y, 50.0f, 1e-3f);
}

TEST_F(RenderSystemFixture, AFrameReadsAheadThePicturesItDrawsAndLeavesTheHiddenOnesInTheirFiles) {
  support::NotingImageLoader loader({"panel", "wide", "tall", "big", "small"});
  auto sprite = [](const std::string& name) { return platform::Resources::Load<platform::Sprite>(name); };
  MakeCamera("Main", 0);
  auto& shown = GameObject::Create("Shown").AddComponent<platform::SpriteRenderer>();
  shown.sprite = sprite("panel");
  auto& hidden = GameObject::Create("Hidden").AddComponent<platform::SpriteRenderer>();
  hidden.sprite = sprite("wide");
  hidden.gameObject().SetActive(false);
  platform::Canvas& canvas = MakeCanvas();
  MakeImage("Shown", canvas.transform(), {0, 0}, {100, 100}).sprite = sprite("tall");
  auto& faded = MakeRect("Faded", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {100, 100});
  faded.gameObject().AddComponent<platform::CanvasGroup>().alpha = 0.0f;
  MakeImage("UnderTheFade", faded, {0, 0}, {50, 50}).sprite = sprite("big");
  Frame();

  for (auto& [picture, drawn] : std::vector<std::pair<platform::Sprite*, bool>>{
           {shown.sprite.get(), true}, {hidden.sprite.get(), false}, {sprite("tall").get(), true},
           {sprite("big").get(), false}}) {
    SCOPED_TRACE(picture->name);
    auto* texture = static_cast<platform::Texture2D*>(picture->texture.get());
    EXPECT_EQ(texture->readAheadAsked(), drawn);
    EXPECT_EQ(texture->waitsForItsFile(), !drawn);
  }

  // A picture made later is read ahead by the next frame that draws it.
  auto& later = GameObject::Create("Later").AddComponent<platform::SpriteRenderer>();
  later.sprite = sprite("small");
  Frame();
  EXPECT_TRUE(static_cast<platform::Texture2D*>(later.sprite->texture.get())->readAheadAsked());
  EXPECT_EQ(loader.filesRead().size(), 3u) << "the hidden pictures are still unread";
}
