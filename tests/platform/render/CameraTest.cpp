#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "support/TestWorld.h"

using platform::Camera;
using platform::GameObject;

namespace {

class CameraFixture : public ::testing::Test {
 protected:
  Camera& MakeCamera(glm::vec3 position, const std::string& tag = "Untagged") {
    auto& go = GameObject::Create("Camera");
    go.tag = tag;
    go.transform().SetPosition(position);
    return go.AddComponent<Camera>();
  }

  support::TestWorld world;  // its screen is 540 x 960
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST_F(CameraFixture, AnOrthographicCameraShowsItsHalfHeightAboveAndBelowItsCentre) {
  Camera& camera = MakeCamera({3, 4, -10});
  camera.orthographicSize = 5;
  ExpectNear(camera.WorldToScreenPoint({3, 4, 0}), {270, 480, 10});
  ExpectNear(camera.WorldToScreenPoint({3 + 5 * 540.0f / 960.0f, 9, 0}), {540, 960, 10});
  ExpectNear(camera.ViewportToWorldPoint({0, 0, 10}), {3 - 5 * 540.0f / 960.0f, -1, 0});
  ExpectNear(camera.WorldToViewportPoint({3, 9, 2}), {0.5f, 1, 12});
}

TEST_F(CameraFixture, ScreenAndWorldPointsConvertBothWays) {
  Camera& ortho = MakeCamera({3, 4, -10});
  Camera& perspective = MakeCamera({-2, 1, -8});
  perspective.orthographic = false;
  perspective.fieldOfView = 60;
  Camera& turned = MakeCamera({0, 0, -5});
  turned.transform().SetEulerAngles({0, 0, 90});
  const glm::vec3 points[] = {{0, 0, 0}, {3.5f, -2, 0}, {-7, 6, 4}, {1, 1, 20}};
  for (Camera* camera : {&ortho, &perspective, &turned}) {
    for (glm::vec3 p : points) {
      SCOPED_TRACE(testing::Message() << "point " << p.x << "," << p.y << "," << p.z);
      ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p);
      ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), p);
    }
  }
}

TEST_F(CameraFixture, APerspectiveCameraWidensWithDistance) {
  Camera& camera = MakeCamera({0, 0, -10});
  camera.orthographic = false;
  camera.fieldOfView = 60;
  float topAtTen = 10 * std::tan(glm::radians(30.0f));
  ExpectNear(camera.WorldToScreenPoint({0, topAtTen, 0}), {270, 960, 10});
  ExpectNear(camera.WorldToScreenPoint({0, topAtTen, 10}), {270, 720, 20});  // twice as far, half as high
}

TEST_F(CameraFixture, ATurnedCameraTurnsTheScreen) {
  Camera& camera = MakeCamera({0, 0, -10});
  camera.transform().SetEulerAngles({0, 0, 90});
  glm::vec3 onScreen = camera.WorldToScreenPoint({1, 0, 0});
  EXPECT_NEAR(onScreen.x, 270.0f, 1e-3f);
  EXPECT_NEAR(onScreen.y, 480.0f - 96.0f, 1e-3f) << "world +x shows downwards, 96 pixels a unit";
}

TEST_F(CameraFixture, TheViewportIsAPartOfTheTarget) {
  Camera& camera = MakeCamera({0, 0, -10});
  camera.rect = {0.5f, 0.0f, 0.5f, 1.0f};
  EXPECT_EQ(camera.pixelRect(), platform::Rect(270, 0, 270, 960));
  EXPECT_FLOAT_EQ(camera.aspect(), 270.0f / 960.0f);
  ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {405, 480, 10});
  ExpectNear(camera.ScreenToViewportPoint({270, 960, 1}), {0, 1, 1});

  camera.targetTexture = std::make_shared<platform::RenderTexture>(200, 100);
  EXPECT_EQ(camera.pixelRect(), platform::Rect(100, 0, 100, 100)) << "a camera with a target is sized by it";
}

TEST_F(CameraFixture, AScreenPointRayRunsThroughThePointIntoTheView) {
  Camera& ortho = MakeCamera({0, 0, -10});
  platform::Ray ray = ortho.ScreenPointToRay({540, 480});
  ExpectNear(ray.direction, {0, 0, 1});
  EXPECT_NEAR(ray.origin.x, 5 * 540.0f / 960.0f, 1e-3f);

  Camera& perspective = MakeCamera({0, 0, -10});
  perspective.orthographic = false;
  platform::Ray slanted = perspective.ScreenPointToRay({270, 960});
  glm::vec3 atPlane = slanted.GetPoint(-slanted.origin.z / slanted.direction.z);
  EXPECT_NEAR(atPlane.y, 10 * std::tan(glm::radians(30.0f)), 1e-3f);
}

TEST_F(CameraFixture, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
  MakeCamera({0, 0, -10});
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& first = MakeCamera({0, 0, -10}, "MainCamera");
  Camera& second = MakeCamera({0, 0, -10}, "MainCamera");
  EXPECT_EQ(Camera::main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
  EXPECT_EQ(Camera::allCameras().size(), 2u);
}
