#pragma once
// A running engine with input, a recording null device on a 540 x 960 screen, an event
// system, and helpers to build UI trees and to press, drag and lift fingers on them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/RecordingRenderDevice.h"
#include "support/TestWorld.h"

namespace uitest {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture()
      : input(world.engine().AddSystem(std::make_shared<platform::InputSystem>())),
        render(world.engine().AddSystem(std::make_shared<platform::RenderSystem>(device, nullptr))) {
    platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
  }

  // A screen-space canvas scaled from the 1080 x 1920 design, with a raycaster.
  platform::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto& go = platform::GameObject::CreateWith<platform::RectTransform>(name);
    auto& scaler = go.AddComponent<platform::CanvasScaler>();
    scaler.matchWidthOrHeight = 0.0f;
    auto& canvas = go.AddComponent<platform::Canvas>();
    canvas.sortingOrder = sortingOrder;
    go.AddComponent<platform::GraphicRaycaster>();
    canvas.UpdateCanvas();
    return canvas;
  }

  // A rectangle with both anchors at `anchor`, the pivot in the middle.
  static platform::RectTransform& MakeRect(const std::string& name, platform::Transform& parent, glm::vec2 anchor,
                                           glm::vec2 position, glm::vec2 size) {
    auto& go = platform::GameObject::CreateWith<platform::RectTransform>(name, &parent);
    auto& rt = static_cast<platform::RectTransform&>(go.transform());
    rt.SetAnchorMin(anchor);
    rt.SetAnchorMax(anchor);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return rt;
  }

  // A plain image filling a rectangle made as above.
  static platform::Image& MakeImage(const std::string& name, platform::Transform& parent, glm::vec2 position,
                                    glm::vec2 size) {
    auto& rt = MakeRect(name, parent, {0.5f, 0.5f}, position, size);
    return rt.gameObject().AddComponent<platform::Image>();
  }

  // Screen points (pixels from the bottom-left) of a 540 x 960 screen showing the design
  // at half size: a design point (x, y) from the canvas centre lands at (270 + x/2, 480 + y/2).
  static glm::vec2 OnScreen(glm::vec2 fromCentre) { return glm::vec2(270, 480) + fromCentre * 0.5f; }

  void Down(glm::vec2 p, int finger = 0) { input.InjectPointerDown(finger, p); }
  void MoveTo(glm::vec2 p, int finger = 0) { input.InjectPointerMove(finger, p); }
  void Up(glm::vec2 p, int finger = 0) { input.InjectPointerUp(finger, p); }
  // Presses and lifts at one point, one frame each.
  void Tap(glm::vec2 p) {
    Down(p);
    Frame();
    Up(p);
    Frame();
  }
  void Frame() { world.Step(); }

  // The device outlives the engine, as the host's does.
  RecordingRenderDevice device{{540, 960}};
  support::TestWorld world;
  platform::InputSystem& input;
  platform::RenderSystem& render;
};

}  // namespace uitest
