// The game's effects behind its materials: the liquid cut at its height, the guide's
// overlay with its hole, the metaballs' composite, and command buffers drawing into
// textures.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "WorldRenderFixture.h"
#include "platform/render/AreaMaskShader.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/LiquidFillShader.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"

using platform::AreaMaskShader;
using platform::Color;
using platform::Color32;
using platform::GameObject;
using platform::Material;
using platform::MeshVertex;
using rendertest::WorldRenderFixture;

namespace {

// A unit quad from (0, 0) to (1, 1), UVs alike.
std::vector<MeshVertex> UnitQuad() {
  // UVs equal positions, so a test can compare the two after a cut.
  return {{{0, 0, 0}, Color::White(), {0, 0}},
          {{0, 1, 0}, Color::White(), {0, 1}},
          {{1, 1, 0}, Color::White(), {1, 1}},
          {{1, 0, 0}, Color::White(), {1, 0}}};
}
// Both triangles share the diagonal from corner 0 to corner 2.
const std::vector<uint32_t> kQuad{0, 1, 2, 2, 3, 0};

// Starts inside out, with min above max, so the first point taken in sets both corners.
struct Box {
  glm::vec2 min{1e9f};
  glm::vec2 max{-1e9f};
};

// Adds up half the cross product's length for each triangle. Overlapping triangles count twice and
// gaps not at all, so a matching sum speaks against both. No indices give 0.
float Area(const std::vector<MeshVertex>& v, const std::vector<uint32_t>& indices) {
  float area = 0.0f;
  for (size_t i = 0; i < indices.size(); i += 3) {
    glm::vec3 a = v[indices[i]].position, b = v[indices[i + 1]].position, c = v[indices[i + 2]].position;
    area += 0.5f * glm::length(glm::cross(b - a, c - a));
  }
  return area;
}

}  // namespace

TEST(LiquidFillTest, TheObjectIsCutLevelAtItsHeight) {
  for (float height : {0.0f, 0.04f, 0.5f, 1.0f, 1.5f}) {
    SCOPED_TRACE(height);
    std::vector<MeshVertex> v;
    std::vector<uint32_t> i;
    platform::LiquidFillShader::CutBelow(UnitQuad(), kQuad, height, v, i);
    EXPECT_NEAR(Area(v, i), std::min(height, 1.0f), 1e-5f);
    for (const MeshVertex& corner : v) {
      EXPECT_LE(corner.position.y, height + 1e-5f);
      EXPECT_NEAR(corner.uv.y, corner.position.y, 1e-5f);  // the picture is cut, not squeezed
    }
  }
}

// The point is in the hole's own space, where the hole spans 0 to 1 on both axes. A clearance of 1
// is fully open and 0 fully covered.
struct HoleCase {
  glm::vec2 point;
  float attenuation;
  float clearance;
};

class AreaMaskHoleTest : public testing::TestWithParam<HoleCase> {};

// The null mask selects the plain rectangular hole, so the last argument, which places a sprite in
// its texture, has no picture to act on.
TEST_P(AreaMaskHoleTest, TheRectHoleIsClearInsideAndSoftensOutwards) {
  EXPECT_NEAR(AreaMaskShader::HoleClearance(GetParam().point, GetParam().attenuation, nullptr, {1, 1, 0, 0}),
              GetParam().clearance, 1e-4f);
}

// An attenuation of 0.5 gives a soft edge 0.25 wide: 0.125 outside, the clearance is 1 - 0.125 /
// 0.25 = 0.5. With an attenuation of 0 the edge is hard, so 0.01 outside is already covered, while
// the corner (1, 0) still counts as inside.
INSTANTIATE_TEST_SUITE_P(Points, AreaMaskHoleTest,
                         testing::Values(HoleCase{{0.5f, 0.5f}, 0.0f, 1.0f}, HoleCase{{1.0f, 0.0f}, 0.0f, 1.0f},
                                         HoleCase{{1.01f, 0.5f}, 0.0f, 0.0f}, HoleCase{{0.5f, 0.5f}, 0.5f, 1.0f},
                                         HoleCase{{1.125f, 0.5f}, 0.5f, 0.5f},  // half way across the soft edge
                                         HoleCase{{0.5f, -0.25f}, 0.5f, 0.0f},  // at its outer end
                                         HoleCase{{3.0f, 3.0f}, 0.5f, 0.0f}));

TEST(AreaMaskTest, ASpriteHoleIsAsClearAsTheSpriteIsOpaque) {
  platform::Texture2D mask(2, 1);
  mask.SetPixel(0, 0, Color(1, 1, 1, 1));
  mask.SetPixel(1, 0, Color(1, 1, 1, 0));
  // The sprite is the texture's left half: its opaque pixel fills the whole hole.
  glm::vec4 leftHalf(0.5f, 1, 0, 0);
  // The vector holds a scale and then an offset: x = 0.5 in the hole becomes 0.5 * 0.5 + 0 = 0.25
  // in the texture, the middle of the opaque pixel.
  EXPECT_NEAR(AreaMaskShader::HoleClearance({0.5f, 0.5f}, 0.0f, &mask, leftHalf), 1.0f, 1e-4f);
  glm::vec4 whole(1, 1, 0, 0);
  // With the whole texture 0.9 stays 0.9, beyond the middle of the transparent pixel at 0.75, so
  // no opaque neighbour blends in.
  EXPECT_NEAR(AreaMaskShader::HoleClearance({0.9f, 0.5f}, 0.0f, &mask, whole), 0.0f, 1e-4f);
  EXPECT_EQ(AreaMaskShader::HoleClearance({1.5f, 0.5f}, 0.5f, &mask, whole), 0.0f);
}

namespace {

class ShaderEffectsTest : public WorldRenderFixture {
 protected:
  // A plain quad of the camera's whole view, drawn through `material`.
  platform::MeshRenderer& FullView(std::shared_ptr<Material> material) {
    auto& quad = GameObject::Create("Overlay").AddComponent<platform::MeshRenderer>();
    // The view is 10 units high, and 10 * 540 / 960 = 5.625 wide on this screen, which makes 96
    // pixels to the unit.
    quad.transform().SetLocalScale({10.0f * 540.0f / 960.0f, 10.0f, 1.0f});
    quad.SetMaterial(std::move(material));
    return quad;
  }
};

}  // namespace

// The same quad is drawn in three states: without a hole as a bare colour, with one through a
// painted picture, and with the hole moved. The material is changed between frames, so each frame
// has to pick up its current values.
TEST_F(ShaderEffectsTest, TheOverlayIsPlainWhileNoHoleIsShown) {
  auto material = std::make_shared<Material>("UI/AreaMask");
  material->SetColor(Color(0, 0, 0, 0.6f));
  FullView(material);
  Frame();
  auto plain = TakeDraws();
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_FALSE(plain[0].texture);

  // Until this vector is set the material counts as having no hole, and the quad needs no texture.
  material->SetVector("internalClipAtten", {0.5f, 1, 0, 0});
  Frame();
  auto holed = TakeDraws();
  ASSERT_EQ(holed.size(), 1u);
  ASSERT_TRUE(holed[0].texture);
  EXPECT_EQ(device.TextureSize(holed[0].texture), glm::ivec2(540, 960));  // one value per pixel it covers
  // The tint stays on the vertices, 0.6 * 255 = 153 for the alpha, and the hole comes from the
  // texture alone.
  for (const auto& v : holed[0].vertices) EXPECT_EQ(v.color, Color32(0, 0, 0, 153));

  // A hole that moves is painted again into the same picture.
  material->SetMatrix("internalWorldToMaskMatrix", glm::translate(glm::mat4(1.0f), {0.2f, 0, 0}));
  Frame();
  // The same handle as in the frame before shows that no new device texture was made for the move.
  EXPECT_EQ(TakeDraws()[0].texture, holed[0].texture);
}

TEST_F(ShaderEffectsTest, TheCompositeShowsThePublishedPictureUnderEachPointOfTheScreen) {
  auto material = std::make_shared<Material>("Metaballs/Composite");
  FullView(material);
  Frame();
  EXPECT_TRUE(TakeDraws().empty());  // nothing published yet

  // The size differs from the screen's, so the check on the drawn texture's size can tell this
  // picture from one made to fit the screen.
  auto field = std::make_shared<platform::Texture2D>(270, 480);  // drawn at half the screen's size
  // The material is given no texture of its own; the composite finds this one by its global name,
  // in the first frame after it is published.
  platform::Shader::SetGlobalTexture("_MetaballRT", field);
  Frame();
  auto draws = TakeDraws();
  ASSERT_EQ(draws.size(), 1u);
  ASSERT_TRUE(draws[0].texture);
  EXPECT_EQ(device.TextureSize(draws[0].texture), glm::ivec2(270, 480));
  // The UV is the point's share of the screen whatever the picture's size: the device pixel (270,
  // 240) reads at (0.5, 0.25).
  for (const auto& v : draws[0].vertices) {
    // Device UVs run with its pixels, from the top-left.
    EXPECT_NEAR(v.uv.x, v.position.x / 540.0f, 1e-4f);
    EXPECT_NEAR(v.uv.y, v.position.y / 960.0f, 1e-4f);
  }
}

TEST_F(ShaderEffectsTest, ACommandBufferDrawsSwitchedOffRenderersIntoItsTexture) {
  auto target = std::make_shared<platform::RenderTexture>(54, 96);
  ASSERT_TRUE(target->Create());
  auto& blob = GameObject::Create("Drop").AddComponent<platform::SpriteRenderer>();
  blob.sprite = SolidSprite(Color::Red());
  // Switched off, so that the camera's ordinary pass leaves it out; the buffer is handed the
  // renderer itself and draws it all the same.
  blob.SetEnabled(false);

  platform::CommandBuffer buffer;
  buffer.name = "Metaballs: draw particles to a render texture.";
  buffer.SetRenderTarget(target);
  buffer.ClearRenderTarget(false, true, Color(0, 0, 1, 1));
  buffer.DrawRenderer(blob);
  EXPECT_EQ(buffer.commandCount(), 3);
  // The recorded commands run in order, so the target is set before it is cleared, and cleared
  // before the sprite is drawn on it.
  buffer.Execute(render.devicePtr(), *camera);

  // The clear is not noted as a draw, so the sprite's is the only one.
  ASSERT_EQ(device.draws.size(), 1u);
  EXPECT_EQ(device.draws[0].target, target->DeviceTexture(render.devicePtr()));
  Box box;
  for (const auto& v : device.draws[0].vertices) {
    box.min = glm::min(box.min, v.position);
    box.max = glm::max(box.max, v.position);
  }
  // The sprite is 96 pixels wide on the screen, and the target is 54 / 540 of the screen's width,
  // hence 9.6.
  EXPECT_NEAR(box.max.x - box.min.x, 9.6f, 0.01f);  // the camera's view, a tenth the screen's size
  EXPECT_FALSE(device.RenderTarget());              // the screen again
  EXPECT_EQ(target->ReadBack().At(0, 0), Color32(0, 0, 255, 255));

  device.draws.clear();
  // The buffer still holds its command for this renderer. The frame in between lets the
  // destruction take effect, and from then on blob must not be used.
  platform::Object::Destroy(blob.gameObject());
  Frame();
  // Running a buffer does not use up its commands: the same three run again, and the one for the
  // destroyed renderer has to be passed over.
  buffer.Execute(render.devicePtr(), *camera);
  EXPECT_TRUE(device.draws.empty());
}

TEST_F(ShaderEffectsTest, ACommandBufferOnTheCameraRunsInEveryFrameOfIt) {
  auto target = std::make_shared<platform::RenderTexture>(54, 96);
  ASSERT_TRUE(target->Create());
  // Shared, because the camera is handed the buffer to run later, and the same pointer names it
  // again when it is removed.
  auto buffer = std::make_shared<platform::CommandBuffer>();
  buffer->SetRenderTarget(target);
  buffer->ClearRenderTarget(false, true, Color(0, 1, 0, 1));
  camera->AddCommandBuffer(platform::CameraEvent::BeforeForwardOpaque, buffer);
  EXPECT_EQ(camera->GetCommandBuffers(platform::CameraEvent::BeforeForwardOpaque).size(), 1u);
  // Nothing here executes the buffer directly, so the green in the target can only come from the
  // camera's frame.
  Frame();
  EXPECT_EQ(target->ReadBack().At(0, 0), Color32(0, 255, 0, 255));
  EXPECT_FALSE(device.RenderTarget()) << "the buffer puts the target back";

  camera->RemoveCommandBuffer(platform::CameraEvent::BeforeForwardOpaque, buffer);
  EXPECT_TRUE(camera->GetCommandBuffers(platform::CameraEvent::BeforeForwardOpaque).empty());
}
