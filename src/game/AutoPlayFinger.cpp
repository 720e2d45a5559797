#include "game/AutoPlayFinger.h"

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"

namespace {

platform::InputSystem* Pointer() { return platform::Engine::Find<platform::InputSystem>(); }

}  // namespace

void AutoPlayFinger::Down(glm::vec2 cursor) const {
  if (platform::InputSystem* input = Pointer()) input->InjectPointerDown(m_fingerId, ScreenOf(cursor));
}

void AutoPlayFinger::MoveTo(glm::vec2 cursor) const {
  if (platform::InputSystem* input = Pointer()) input->InjectPointerMove(m_fingerId, ScreenOf(cursor));
}

void AutoPlayFinger::Up(glm::vec2 cursor) const {
  if (platform::InputSystem* input = Pointer()) input->InjectPointerUp(m_fingerId, ScreenOf(cursor));
}

glm::vec2 AutoPlayFinger::ScreenOf(glm::vec2 cursor) {
  const platform::Camera* camera = platform::Camera::main();
  const float size = camera ? camera->orthographicSize : 5.0f;
  const float height = static_cast<float>(platform::Screen::height());
  const glm::vec2 centre(static_cast<float>(platform::Screen::width()) / 2.0f, height / 2.0f);
  return centre + cursor * height / (2.0f * size);
}
