#pragma once
// The hub's screens through the real main scene: a fresh install booted into it, frames of
// a 60 Hz phone, and a finger that presses what the player sees, at its place on the screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/Finger.h"
#include "tests/app/MainSceneFixture.h"

namespace hubtest {

constexpr double kFrame = 1.0 / 60.0;

class HubFixture : public apptest::MainSceneFixture {
 protected:
  void Frames(double seconds) { world().StepSeconds(seconds, kFrame); }

  // A finger on the middle of the object at `path`.
  void Tap(const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find(path);
    ASSERT_NE(object, nullptr) << path;
    auto corners = static_cast<platform::RectTransform&>(object->transform()).GetWorldCorners();
    support::Finger(world()).Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
  }
  bool Shown(const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find(path);
    return object && object->activeInHierarchy();
  }
  std::string TextAt(const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find(path);
    platform::Text* text = object ? object->GetComponent<platform::Text>() : nullptr;
    return text ? text->text : "<no text at " + path + ">";
  }
};

}  // namespace hubtest
