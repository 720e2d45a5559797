#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

using platform::Canvas;
using platform::CanvasScaler;
using platform::RectTransform;
using platform::Screen;

namespace {

class CanvasScalingFixture : public uitest::UiFixture {};

struct Scaling {
  const char* name;
  int screenWidth, screenHeight;
  float match;
  float scale;
  glm::vec2 canvasSize;
};

}  // namespace

TEST_F(CanvasScalingFixture, TheDesignSizeIsScaledToTheScreen) {
  const Scaling cases[] = {
      {"phone at half size", 540, 960, 0.0f, 0.5f, {1080, 1920}},
      {"phone at full size", 1080, 1920, 1.0f, 1.0f, {1080, 1920}},
      {"wide window, by width", 1920, 1080, 0.0f, 1920.0f / 1080.0f, {1080, 607.5f}},
      {"wide window, by height", 1920, 1080, 1.0f, 0.5625f, {3413.333f, 1920}},
      {"wide window, halfway in log space", 1920, 1080, 0.5f, 1.0f, {1920, 1080}},
  };
  Canvas& canvas = MakeCanvas();
  for (const Scaling& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetSize(c.screenWidth, c.screenHeight);
    canvas.GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
    canvas.UpdateCanvas();
    EXPECT_NEAR(canvas.effectiveScaleFactor(), c.scale, 1e-4f);
    glm::vec2 size = canvas.rectTransform()->rect().size();
    EXPECT_NEAR(size.x, c.canvasSize.x, 0.01f);
    EXPECT_NEAR(size.y, c.canvasSize.y, 0.01f);
  }
}

TEST_F(CanvasScalingFixture, OverlayCanvasUnitsLandOnScreenPixels) {
  Canvas& canvas = MakeCanvas();
  RectTransform& badge = MakeRect("Badge", canvas.transform(), {1, 1}, {-50, -100}, {100, 200});
  badge.SetPivot({1, 1});
  auto corners = badge.GetWorldCorners();
  // The badge's top-right corner sits 50 x 100 design units (25 x 50 pixels) in from the
  // screen's top-right corner; the screen is 540 x 960 pixels, origin bottom-left.
  EXPECT_NEAR(corners[2].x, 515.0f, 1e-3f);
  EXPECT_NEAR(corners[2].y, 910.0f, 1e-3f);
  EXPECT_NEAR(corners[0].x, 465.0f, 1e-3f);
  EXPECT_NEAR(corners[0].y, 810.0f, 1e-3f);
}

TEST_F(CanvasScalingFixture, ACanvasFollowsTheScreenAfterLateUpdate) {
  Canvas& canvas = MakeCanvas();
  RectTransform& bar = MakeRect("Bar", canvas.transform(), {0, 1}, {0, 0}, {0, 100});
  bar.SetAnchorMax({1, 1});
  Screen::SetSize(1080, 1920);
  Frame();
  EXPECT_NEAR(bar.GetWorldCorners()[2].x, 1080.0f, 1e-3f) << "the stretched bar spans the new width";
}

TEST_F(CanvasScalingFixture, ACameraCanvasStandsInFrontOfItsCameraFillingItsView) {
  auto& cameraObject = platform::GameObject::Create("Camera");
  cameraObject.transform().SetPosition({3, 4, -10});
  auto& camera = cameraObject.AddComponent<platform::Camera>();
  camera.orthographicSize = 5;
  Canvas& canvas = MakeCanvas();
  canvas.renderMode = platform::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &camera;
  canvas.planeDistance = 10;
  canvas.UpdateCanvas();
  auto corners = canvas.rectTransform()->GetWorldCorners();
  EXPECT_NEAR(corners[1].y, 9.0f, 1e-3f) << "the top edge is the top of the view";
  EXPECT_NEAR(corners[1].x, 3.0f - 5.0f * 540.0f / 960.0f, 1e-3f);
  EXPECT_NEAR(corners[1].z, 0.0f, 1e-3f);
  glm::vec3 screenCorner = camera.WorldToScreenPoint(corners[2]);
  EXPECT_NEAR(screenCorner.x, 540.0f, 1e-2f);
  EXPECT_NEAR(screenCorner.y, 960.0f, 1e-2f);
}
