#pragma once
// A running engine drawing on the recording null device (540 x 960) through one
// orthographic main camera at (0, 0, -10) with a half height of 5: one world unit is 96
// pixels and the world's origin lands at pixel (270, 480), y down.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "support/RecordingRenderDevice.h"
#include "support/TestWorld.h"

namespace rendertest {

class WorldRenderFixture : public ::testing::Test {
 protected:
  static constexpr float kPixelsPerUnit = 96.0f;

  WorldRenderFixture() : render(world.engine().AddSystem(std::make_shared<platform::RenderSystem>(device, nullptr))) {
    auto& go = platform::GameObject::Create("Main Camera");
    go.tag = "MainCamera";
    go.transform().SetPosition({0, 0, -10});
    camera = &go.AddComponent<platform::Camera>();
    camera->orthographicSize = 5.0f;
  }

  // A picture of one colour, `side` pixels square, one world unit across at 100 per unit.
  static std::shared_ptr<platform::Sprite> SolidSprite(platform::Color color, int side = 100) {
    auto texture = std::make_shared<platform::Texture2D>(side, side);
    texture->pixels().Fill(platform::Color32::From(color));
    return platform::Sprite::FromTexture(texture, static_cast<float>(side));
  }

  // Where a world point lands on the screen, in device pixels.
  static glm::vec2 Pixel(glm::vec2 world) {
    return {270.0f + world.x * kPixelsPerUnit, 480.0f - world.y * kPixelsPerUnit};
  }

  void Frame(int frames = 1, double dt = 1.0 / 60.0) { world.Step(frames, dt); }
  // The draws into the screen in the last frames, clearing the record.
  std::vector<uitest::RecordingRenderDevice::Draw> TakeDraws() {
    auto draws = std::move(device.draws);
    device.draws.clear();
    return draws;
  }

  // The device outlives the engine, as the host's does.
  uitest::RecordingRenderDevice device{{540, 960}};
  support::TestWorld world;
  platform::RenderSystem& render;
  platform::Camera* camera = nullptr;
};

}  // namespace rendertest
