#include "ui/Autorotate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void Autorotate::Awake() { Trans = &transform(); }

void Autorotate::Update() {
  const glm::quat step = platform::Transform::EulerToQuat(rotationSpeed * platform::Time::deltaTime());
  if (localSpace) {
    Trans->SetLocalRotation(Trans->localRotation() * step);
  } else {
    Trans->SetRotation(Trans->rotation() * step);
  }
}
