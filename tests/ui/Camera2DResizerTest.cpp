#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "support/TestWorld.h"
#include "ui/Camera2DResizer.h"

using Mode = Camera2DResizer::ResizeMode;
using platform::Rect;

namespace {

// A camera framing a 1080 x 1920 design at half-height 5.
struct Fitter {
  explicit Fitter(Mode wide, Mode narrow) {
    auto& object = platform::GameObject::Create("Main Camera");
    object.SetActive(false);
    camera = &object.AddComponent<platform::Camera>();
    resizer = &object.AddComponent<Camera2DResizer>();
    resizer->targetOrthographicSize = 5.0f;
    resizer->targetAspectRatio = {1080, 1920};
    resizer->largestResizeMode = wide;
    resizer->narrowResizeMode = narrow;
    object.SetActive(true);
  }
  platform::Camera* camera;
  Camera2DResizer* resizer;
};

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.width, expected.width, 1e-5f);
  EXPECT_NEAR(actual.height, expected.height, 1e-5f);
}

struct FitRow {
  int width, height;
  Mode wide, narrow;
  float orthographicSize;
  Rect viewport;
};

class CameraFit : public ::testing::TestWithParam<FitRow> {
 protected:
  support::TestWorld world;
};

TEST_P(CameraFit, FitsWhenCreated) {
  const FitRow& row = GetParam();
  platform::Screen::SetSize(row.width, row.height);
  Fitter fitter(row.wide, row.narrow);
  EXPECT_NEAR(fitter.camera->orthographicSize, row.orthographicSize, 1e-4f);
  ExpectRect(fitter.camera->rect, row.viewport);
}

const Rect kFull{0, 0, 1, 1};

INSTANTIATE_TEST_SUITE_P(Screens, CameraFit,
                         ::testing::Values(
                             // the design's own shape: nothing to fit, whatever the modes
                             FitRow{540, 960, Mode::Zoom, Mode::Crop, 5.0f, kFull},
                             // narrower (0.45 against 0.5625, r = 0.8)
                             FitRow{540, 1200, Mode::Crop, Mode::Zoom, 6.25f, kFull},
                             FitRow{540, 1200, Mode::Zoom, Mode::Crop, 5.0f, Rect{0, 0.1f, 1, 0.8f}},
                             FitRow{540, 1200, Mode::Zoom, Mode::None, 5.0f, kFull},
                             // wider (0.75 against 0.5625, r = 0.75)
                             FitRow{720, 960, Mode::Zoom, Mode::Crop, 3.75f, kFull},
                             FitRow{720, 960, Mode::Crop, Mode::Zoom, 5.0f, Rect{0.125f, 0, 0.75f, 1}},
                             FitRow{720, 960, Mode::None, Mode::Zoom, 5.0f, kFull}));

class CameraRefit : public ::testing::Test {
 protected:
  support::TestWorld world;
  // A screen narrower than the design (r = 0.8), zoomed; a wider one would be cropped.
  Fitter fitter = (platform::Screen::SetSize(540, 1200), Fitter{Mode::Crop, Mode::Zoom});
};

TEST_F(CameraRefit, RefitsOnTheFrameAfterTheScreenChangesSize) {
  platform::Screen::SetSize(720, 960);
  EXPECT_NEAR(fitter.camera->orthographicSize, 6.25f, 1e-4f);
  world.Step();
  EXPECT_NEAR(fitter.camera->orthographicSize, 5.0f, 1e-4f);
  ExpectRect(fitter.camera->rect, Rect{0.125f, 0, 0.75f, 1});
}

TEST_F(CameraRefit, LeavesTheCameraAloneWhileNothingChanges) {
  world.Step();
  fitter.camera->orthographicSize = 9.0f;  // an animation of the camera
  world.Step(3);
  EXPECT_FLOAT_EQ(fitter.camera->orthographicSize, 9.0f);
}

TEST_F(CameraRefit, RefitsEveryFrameWhileAnimated) {
  fitter.resizer->inAnimation = true;
  for (int i = 0; i < 3; ++i) {
    fitter.camera->orthographicSize = 9.0f;
    world.Step();
    EXPECT_NEAR(fitter.camera->orthographicSize, 6.25f, 1e-4f);
  }
}

TEST_F(CameraRefit, ANewTargetSizeIsFittedOnTheNextFrameOnly) {
  fitter.resizer->SetOrtographicSize(4.0f);
  EXPECT_FLOAT_EQ(fitter.resizer->GetOrtographicSize(), 4.0f);
  EXPECT_NEAR(fitter.camera->orthographicSize, 6.25f, 1e-4f);
  world.Step();
  EXPECT_NEAR(fitter.camera->orthographicSize, 5.0f, 1e-4f);  // 4 / 0.8
  fitter.camera->orthographicSize = 9.0f;
  world.Step();
  EXPECT_FLOAT_EQ(fitter.camera->orthographicSize, 9.0f);
}

TEST_F(CameraRefit, AScreenWithNoHeightLeavesTheCameraAsItIs) {
  fitter.camera->rect = Rect{0.2f, 0.2f, 0.5f, 0.5f};
  platform::Screen::SetSize(540, 0);
  world.Step();
  ExpectRect(fitter.camera->rect, Rect{0.2f, 0.2f, 0.5f, 0.5f});
  EXPECT_NEAR(fitter.camera->orthographicSize, 6.25f, 1e-4f);
}

}  // namespace
