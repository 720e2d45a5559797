#pragma once
// A minigame world drawn by the software renderer at the phone's size, as the headless
// program draws it: the last frame is kept, can be looked up by world point or UI rectangle,
// and saved in the build folder (pictures/NAME) to be looked at.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Color32.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/io/AssetPaths.h"
#include "platform/io/Localization.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/ui/RectTransform.h"
#include "support/MinigameWorld.h"

namespace picturetest {

class MinigamePicture {
 public:
  explicit MinigamePicture(const std::string& language)
      : m_device(platform::SdlRenderDevice::CreateOffscreen(support::MinigameWorld::kScreenWidth,
                                                            support::MinigameWorld::kScreenHeight)),
        m_text(platform::AssetPaths::FontPath()) {
    m_world = std::make_unique<support::MinigameWorld>(
        platform::Backends{nullptr, m_device.get(), &m_text, &m_images, nullptr});
    platform::Engine::Find<platform::RenderSystem>()->onFrameDrawn.Add([this] { shot = m_device->ReadPixels({}); });
    platform::Localization::SetLanguage(language);
  }
  ~MinigamePicture() { m_world.reset(); }

  support::MinigameWorld& world() { return *m_world; }

  platform::Color32 At(glm::vec3 world) const {
    const glm::vec2 screen = m_world->ScreenOf(world);
    return shot.At(static_cast<int>(screen.x), shot.height() - 1 - static_cast<int>(screen.y));
  }
  bool Save(const std::string& name) const {
    const std::string folder = std::string(DETECTIVE_BINARY_DIR) + "/pictures";
    std::filesystem::create_directories(folder);
    return platform::SdlImageLoader::SavePng(folder + "/" + name, shot);
  }
  // Whether some pixel of the UI rectangle at `path` is close to `colour`.
  bool Shows(const std::string& path, platform::Color32 colour) const {
    platform::GameObject* object = platform::GameObject::Find(path);
    if (!object) return false;
    auto corners = static_cast<platform::RectTransform&>(object->transform()).GetWorldCorners();
    for (int y = static_cast<int>(corners[0].y); y < corners[2].y; ++y) {
      for (int x = static_cast<int>(corners[0].x); x < corners[2].x; ++x) {
        const platform::Color32 c = shot.At(x, shot.height() - 1 - y);
        if (std::abs(c.r - colour.r) < 8 && std::abs(c.g - colour.g) < 8 && std::abs(c.b - colour.b) < 8) return true;
      }
    }
    return false;
  }

  platform::PixelBuffer shot;

 private:
  std::unique_ptr<platform::SdlRenderDevice> m_device;
  platform::SdlTextRasterizer m_text;
  platform::SdlImageLoader m_images;
  std::unique_ptr<support::MinigameWorld> m_world;
};

}  // namespace picturetest
