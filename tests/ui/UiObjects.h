#pragma once
// Small builders for the UI animation tests: a running world on a manual clock and UI
// objects (a game object with a UI rectangle) carrying the component under test.
#include <string>

#include <glm/vec2.hpp>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace uitest {

inline platform::RectTransform& RectOf(platform::GameObject& object) {
  return static_cast<platform::RectTransform&>(object.transform());
}

inline platform::GameObject& MakeUiObject(const std::string& name = "Ui", platform::Transform* parent = nullptr) {
  return platform::GameObject::CreateWith<platform::RectTransform>(name, parent);
}

// One frame of the test world's default step.
constexpr float kFrame = 1.0f / 60.0f;

}  // namespace uitest
