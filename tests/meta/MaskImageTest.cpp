// The guide's overlay on a canvas scaled from the design to a 540 x 960 screen: touches in
// the hole reach the button under it and touches elsewhere stop on the overlay, the hole
// follows a moving target when asked to, and what the overlay sends its shader.
#include <gtest/gtest.h>

#include <memory>

#include "meta/MaskImage.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Color;
using platform::RectTransform;

// Puts a button under a full-size overlay that has its own button, and counts the presses each
// receives. A test shows, moves or clears the hole, taps, and then compares the two counters or
// reads what the overlay's material was given.
class MaskImageTest : public uitest::UiFixture {
 protected:
  // The canvas is a reference, so it is bound in the initialiser list, before the body places
  // anything on it.
  MaskImageTest() : canvas(MakeCanvas()) {
    auto& canvasRect = *canvas.rectTransform();
    // Centred at (200, -300) and 300 x 160 in size, the target covers x from 50 to 350 and y from
    // -380 to -220 in design units. The tap points in the tests are chosen against these edges.
    target = &MakeRect("Target", canvasRect, {0.5f, 0.5f}, {200.0f, -300.0f}, {300.0f, 160.0f});
    auto& picture = target->gameObject().AddComponent<platform::Image>();
    auto& button = target->gameObject().AddComponent<platform::Button>();
    button.targetGraphic = picture;
    button.onClick.Add([this] { ++targetPresses; });
    // Made after the target, so it lies above it. It covers the whole design area, so a tap
    // anywhere meets the overlay before the target.
    overlayRect = &MakeRect("Overlay", canvasRect, {0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    mask = &overlayRect->gameObject().AddComponent<MaskImage>();
    auto& overlayButton = overlayRect->gameObject().AddComponent<platform::Button>();
    overlayButton.targetGraphic = *mask;
    overlayButton.onClick.Add([this] { ++overlayPresses; });
    Frame();
  }

  // Reads back the vector as the shader gets it: x is the attenuation sent, y is 1 with a hole and
  // 0 without.
  glm::vec4 Atten() { return mask->material->GetVector("internalClipAtten"); }

  platform::Canvas& canvas;
  RectTransform* target = nullptr;
  RectTransform* overlayRect = nullptr;
  MaskImage* mask = nullptr;
  // Nothing resets the counters between taps, so a test that taps in a loop clears them itself.
  int targetPresses = 0;
  int overlayPresses = 0;
};

TEST_F(MaskImageTest, ATapInsideTheHolePressesTheButtonUnderItAndOutsideItStopsOnTheOverlay) {
  mask->ShowMask(Color::Black().WithAlpha(0.6f), 1.0f, *target);
  struct Case {
    const char* where;
    glm::vec2 point;  // design units from the centre
    bool reachesTarget;
  };
  // The points lie a few units to either side of the target's edges: 55 and 40 around the left
  // edge at 50, -225 and -210 around the top edge at -220.
  const Case cases[] = {
      {"the middle of the hole", {200.0f, -300.0f}, true},   {"just inside its left edge", {55.0f, -300.0f}, true},
      {"just inside its top edge", {200.0f, -225.0f}, true}, {"just left of it", {40.0f, -300.0f}, false},
      {"just above it", {200.0f, -210.0f}, false},           {"far away", {-300.0f, 500.0f}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    targetPresses = overlayPresses = 0;
    Tap(OnScreen(c.point));
    // Both counters are checked, so a tap that is lost or that presses both buttons fails as well
    // as one that goes to the wrong button.
    EXPECT_EQ(targetPresses, c.reachesTarget ? 1 : 0);
    EXPECT_EQ(overlayPresses, c.reachesTarget ? 0 : 1);
  }
}

TEST_F(MaskImageTest, WithoutAHoleOrWithThePassThroughOffTheOverlayTakesEveryTouch) {
  Tap(OnScreen({200.0f, -300.0f}));
  EXPECT_EQ(targetPresses, 0) << "no hole shown yet";
  mask->ShowMask(Color::Black(), 1.0f, *target);
  // The hole is still shown here, so only the switch can keep the tap from the target.
  mask->useRaycastMask = false;
  Tap(OnScreen({200.0f, -300.0f}));
  EXPECT_EQ(targetPresses, 0) << "pass-through off";
  // The switch goes back on before the hole is cleared, so the third tap is stopped by the missing
  // hole and not by the switch.
  mask->useRaycastMask = true;
  mask->ClearMask();
  Tap(OnScreen({200.0f, -300.0f}));
  EXPECT_EQ(targetPresses, 0) << "hole cleared";
  // One press for each of the three taps. Without this the test would also pass if the taps had
  // reached nothing at all.
  EXPECT_EQ(overlayPresses, 3);
}

TEST_F(MaskImageTest, TheAttenuationIsClampedHalvedAndTheHoleSwitchedByTheSecondValue) {
  struct Case {
    float given, sent;
  };
  // The value is clamped to 0..1 and then halved: 0.4 gives 0.2, 3 is cut to 1 and gives 0.5, and
  // -1 is raised to 0.
  for (const Case& c : {Case{1.0f, 0.5f}, Case{0.4f, 0.2f}, Case{3.0f, 0.5f}, Case{-1.0f, 0.0f}}) {
    SCOPED_TRACE(c.given);
    mask->ShowMask(Color::Black(), c.given, *target);
    EXPECT_FLOAT_EQ(Atten().x, c.sent);
    EXPECT_FLOAT_EQ(Atten().y, 1.0f);
    // Clearing switches the hole off through y alone and leaves x as it was sent.
    mask->ClearMask();
    EXPECT_FLOAT_EQ(Atten().x, c.sent) << "the stored attenuation stays";
    EXPECT_FLOAT_EQ(Atten().y, 0.0f);
    EXPECT_TRUE(mask->isClear());
  }
}

TEST_F(MaskImageTest, AFollowedTargetTakesTheHoleWithItAndAPlainOneLeavesItBehind) {
  struct Case {
    bool follow;
    int pressesAtNewPlace;
  };
  for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
    SCOPED_TRACE(c.follow ? "following" : "not following");
    // The case before has moved the target away, so it goes back to its first place before the
    // hole is shown.
    target->SetAnchoredPosition({200.0f, -300.0f});
    if (c.follow) {
      mask->SetFollowMask(Color::Black(), 1.0f, *target);
    } else {
      mask->ShowMask(Color::Black(), 1.0f, *target);
    }
    Frame();
    // Copied by value before the move. For a plain hole this must still be its position
    // afterwards, so the hole's rectangle cannot be the target itself.
    const glm::vec3 before = mask->targetRectTransform()->position();
    // The new place lies well outside the old hole (x 50 to 350, y -380 to -220), so a tap there
    // gets through only if the hole has moved too.
    target->SetAnchoredPosition({-250.0f, 400.0f});
    // The hole catches up with its target during a frame, so one must pass between the move and
    // the tap.
    Frame();
    targetPresses = 0;
    Tap(OnScreen({-250.0f, 400.0f}));
    EXPECT_EQ(targetPresses, c.pressesAtNewPlace);
    EXPECT_EQ(mask->targetRectTransform()->position(), c.follow ? target->position() : before);
  }
}

TEST_F(MaskImageTest, ASpriteHoleSendsItsTextureAndWhereTheSpriteLiesInIt) {
  auto texture = std::make_shared<platform::Texture2D>(200, 100);
  // The sprite is 100 x 50 at (50, 20) in a 200 x 100 texture. As fractions of the texture its
  // size is (0.5, 0.5), sent in x and y, and its corner is (0.25, 0.2), sent in z and w.
  auto sprite = platform::Sprite::Create(texture, platform::Rect(50.0f, 20.0f, 100.0f, 50.0f));
  mask->ShowMask(Color::Black(), 1.0f, MaskImage::MaskType::Sprite, *target, sprite);
  EXPECT_EQ(mask->material->GetTexture("_MaskTex"), texture);
  const glm::vec4 offset = mask->material->GetVector("_Offset");
  EXPECT_FLOAT_EQ(offset.x, 0.5f);
  EXPECT_FLOAT_EQ(offset.y, 0.5f);
  EXPECT_FLOAT_EQ(offset.z, 0.25f);
  EXPECT_FLOAT_EQ(offset.w, 0.2f);
  // Showing a rect hole straight after a sprite hole must drop the texture, or the old sprite
  // would still shape the new hole.
  mask->ShowMask(Color::Black(), 1.0f, *target);
  EXPECT_EQ(mask->material->GetTexture("_MaskTex"), nullptr) << "a rect hole has no sprite";
}

// The hole's matrix takes the overlay's own space onto the hole's unit square, the scaled
// canvas included: the target's corners land on 0 and 1.
TEST_F(MaskImageTest, TheShaderSeesTheTargetsCornersAtTheHolesUnitSquare) {
  mask->ShowMask(Color::Black(), 1.0f, *target);
  const glm::mat4 toHole = mask->material->GetMatrix("internalWorldToMaskMatrix");
  const auto corners = target->GetWorldCorners();
  // The hole's matrix starts from the overlay's own space, so the world corners are first taken
  // into that space. Corner 0 is the bottom left and corner 2 the top right.
  const glm::mat4 worldToOverlay = overlayRect->worldToLocalMatrix();
  const glm::vec4 bottomLeft = toHole * worldToOverlay * glm::vec4(corners[0], 1.0f);
  const glm::vec4 topRight = toHole * worldToOverlay * glm::vec4(corners[2], 1.0f);
  EXPECT_NEAR(bottomLeft.x, 0.0f, 1e-4f);
  EXPECT_NEAR(bottomLeft.y, 0.0f, 1e-4f);
  EXPECT_NEAR(topRight.x, 1.0f, 1e-4f);
  EXPECT_NEAR(topRight.y, 1.0f, 1e-4f);
}

TEST_F(MaskImageTest, TheOverlayIsDrawnThroughItsShaderOnlyWhileAHoleIsShown) {
  // Renders one frame and tells whether the overlay was drawn with a texture. It knows the overlay
  // by its width: 1080 design units make 540 pixels at half scale, while the target's 300 make
  // 150, so 500 separates them.
  auto overlayDrawTextured = [this] {
    device.draws.clear();
    Frame();
    for (const auto& draw : device.draws) {
      // The overlay is the only graphic as large as the screen.
      if (uitest::RecordingRenderDevice::BottomRight(draw).x - uitest::RecordingRenderDevice::TopLeft(draw).x >
          500.0f) {
        return draw.texture != platform::TextureId{};
      }
    }
    // Reached when no draw is wide enough. The explicit failure is needed because the false
    // returned next would satisfy the check made while the mask is clear.
    ADD_FAILURE() << "the overlay was not drawn";
    return false;
  };
  EXPECT_FALSE(overlayDrawTextured()) << "plain colour while clear";
  mask->ShowMask(Color::Black().WithAlpha(0.6f), 1.0f, *target);
  EXPECT_TRUE(overlayDrawTextured()) << "the shader's picture with its hole";
}

}  // namespace
