#pragma once
// A running engine drawing its world through an orthographic main camera with the
// software renderer into a small off-screen picture (120 x 200 pixels, 20 per world
// unit, the world's origin in the middle), taken each frame before it is presented.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "support/TestWorld.h"

namespace picturetest {

using platform::Color;
using platform::Color32;
using platform::GameObject;
using platform::PixelBuffer;

// A small screen keeps the software renderer quick: 10 world units tall, 20 pixels each.
constexpr int kWidth = 120;
constexpr int kHeight = 200;
constexpr float kPixelsPerUnit = 20.0f;

inline bool Near(Color32 a, Color32 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class Picture {
 public:
  explicit Picture(uint32_t seed = 1) : m_world(support::TestWorldOptions{.seed = seed}) {
    platform::Screen::SetSize(kWidth, kHeight);
    m_device = platform::SdlRenderDevice::CreateOffscreen(kWidth, kHeight);
    if (!m_device) return;
    auto& render = platform::RenderSystem::Install(m_world.engine(), *m_device, nullptr, nullptr);
    render.onFrameDrawn.Add([this] { shot = m_device->ReadPixels({}); });
    auto& go = GameObject::Create("Main Camera");
    go.tag = "MainCamera";
    go.transform().SetPosition({0, 0, -10});
    camera = &go.AddComponent<platform::Camera>();
    camera->orthographicSize = 5.0f;
    camera->backgroundColor = Color::Black();
  }

  bool ready() const { return m_device != nullptr; }
  std::shared_ptr<platform::RenderDevice> device() { return platform::RenderSystem::CurrentDevice(); }
  void Frame(int frames = 1) { m_world.Step(frames, 1.0 / 30.0); }

  // The screen's pixel under a world point.
  Color32 At(glm::vec2 world) const {
    int x = static_cast<int>(std::floor(kWidth / 2.0f + world.x * kPixelsPerUnit));
    int y = static_cast<int>(std::floor(kHeight / 2.0f - world.y * kPixelsPerUnit));
    return shot.At(x, y);
  }

  PixelBuffer shot;
  platform::Camera* camera = nullptr;

 private:
  // The device is made after the world and goes after it, as the host's does.
  std::unique_ptr<platform::SdlRenderDevice> m_device;
  support::TestWorld m_world;
};

inline std::shared_ptr<platform::Texture2D> Solid(Color color, int side = 20) {
  auto texture = std::make_shared<platform::Texture2D>(side, side);
  texture->pixels().Fill(Color32::From(color));
  return texture;
}

// A blob whose alpha falls from 1 at its centre to 0 at its rim, one world unit round.
inline std::shared_ptr<platform::Sprite> Blob() {
  constexpr int kSide = 40;
  auto texture = std::make_shared<platform::Texture2D>(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      float d = std::hypot(x + 0.5f - kSide / 2.0f, y + 0.5f - kSide / 2.0f) / (kSide / 2.0f);
      texture->SetPixel(x, y, Color(1, 1, 1, std::max(0.0f, 1.0f - d)));
    }
  }
  return platform::Sprite::FromTexture(texture, kSide / 2.0f);
}

}  // namespace picturetest

// A test that cannot get a software renderer says so rather than passing.
#define REQUIRE_PICTURE(p) ASSERT_TRUE((p).ready()) << "no software renderer"
