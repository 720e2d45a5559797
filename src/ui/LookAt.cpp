#include "ui/LookAt.h"

#include "platform/render/Camera.h"

void LookAt::Start() {
  platform::Camera* main = platform::Camera::main();
  m_target = main ? &main->transform() : nullptr;
}

void LookAt::Update() {
  if (m_target) transform().LookAt(m_target->position());
}
