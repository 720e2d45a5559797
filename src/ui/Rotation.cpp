#include "ui/Rotation.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {
constexpr float kDegreesPerSecond = 70.0f;
}

void Rotation::LateUpdate() {
  const glm::vec3 degrees = rotation * platform::Time::deltaTime() * kDegreesPerSecond;
  platform::Transform& tfm = transform();
  if (world) {
    tfm.SetRotation(platform::Transform::EulerToQuat(degrees) * tfm.rotation());
  } else {
    tfm.Rotate(degrees);
  }
}
