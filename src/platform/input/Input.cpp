#include "platform/input/Input.h"
#include "platform/core/Engine.h"

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

namespace platform {
namespace {

const Touch* MouseFinger(int button) {
  InputSystem* input = Engine::Find<InputSystem>();
  return (input && button == 0) ? input->FindTouch(0) : nullptr;
}

float ReadAxis(const std::string& name, bool raw) {
  InputSystem* input = Engine::Find<InputSystem>();
  float value = 0;
  if (input && !input->ReadAxis(name, raw, value)) Log::Error("Input Axis " + name + " is not setup.");
  return value;
}

}  // namespace

int Input::touchCount() {
  InputSystem* input = Engine::Find<InputSystem>();
  return input ? static_cast<int>(input->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
  InputSystem* input = Engine::Find<InputSystem>();
  if (!input || index < 0 || index >= static_cast<int>(input->touches().size())) {
    Log::Error("Input.GetTouch: index " + std::to_string(index) + " out of bounds");
    return {};
  }
  return input->touches()[static_cast<size_t>(index)];
}

std::vector<Touch> Input::touches() {
  InputSystem* input = Engine::Find<InputSystem>();
  return input ? input->touches() : std::vector<Touch>{};
}

bool Input::GetMouseButtonDown(int button) {
  const Touch* t = MouseFinger(button);
  return t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButton(int button) {
  const Touch* t = MouseFinger(button);
  return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonUp(int button) {
  const Touch* t = MouseFinger(button);
  return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

glm::vec3 Input::mousePosition() {
  InputSystem* input = Engine::Find<InputSystem>();
  return input ? glm::vec3(input->mousePosition(), 0.0f) : glm::vec3(0.0f);
}

bool Input::GetKeyDown(KeyCode key) {
  InputSystem* input = Engine::Find<InputSystem>();
  return input && input->KeyWentDown(key);
}

bool Input::GetKey(KeyCode key) {
  InputSystem* input = Engine::Find<InputSystem>();
  return input && input->KeyHeld(key);
}

bool Input::GetKeyUp(KeyCode key) {
  InputSystem* input = Engine::Find<InputSystem>();
  return input && input->KeyWentUp(key);
}

float Input::GetAxis(const std::string& axisName) { return ReadAxis(axisName, false); }
float Input::GetAxisRaw(const std::string& axisName) { return ReadAxis(axisName, true); }

}  // namespace platform
