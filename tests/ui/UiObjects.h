#pragma once
// Small builders for the UI animation tests: UI objects (a game object with a UI
// rectangle) to carry the component under test.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

inline platform::RectTransform& RectOf(platform::GameObject& object) {
  return static_cast<platform::RectTransform&>(object.transform());
}

inline platform::GameObject& MakeUiObject(const std::string& name = "Ui", platform::Transform* parent = nullptr) {
  return platform::GameObject::CreateWith<platform::RectTransform>(name, parent);
}

}  // namespace uitest
