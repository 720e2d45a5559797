#pragma once
// The game drawn by the software renderer at the window's size (540 x 960), as the headless
// program draws it: the given devices, the content, the engine's standard systems over the
// off-screen device, and the last frame kept, to be looked up by screen point or UI
// rectangle and saved in the build folder. Each screen test loads the scene it looks at.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "channel/PublisherMessagePump.h"
#include "content/Content.h"
#include "platform/core/Color32.h"
#include "platform/core/Engine.h"
#include "platform/io/AssetPaths.h"
#include "platform/io/Localization.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/setup/DeviceServices.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace picturetest {

class GameScreen {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  struct Options {
    std::string language;  // none: the localisation's own
    std::function<void()> registerContent = content::RegisterAll;
    bool publisherAnswers = true;  // the publisher's answers reach the game each frame
  };

  bool ready() const { return m_device != nullptr; }
  const platform::PixelBuffer& shot() const { return m_shot; }
  // The last frame's pixel at a screen point (pixels from the bottom-left).
  platform::Color32 At(glm::vec2 screen) const {
    return m_shot.At(static_cast<int>(screen.x), m_shot.height() - 1 - static_cast<int>(screen.y));
  }
  // The last frame's pixel at the middle of a UI rectangle.
  platform::Color32 AtMiddleOf(const platform::Transform& rect) const {
    auto corners = static_cast<const platform::RectTransform&>(rect).GetWorldCorners();
    const int x = static_cast<int>((corners[0].x + corners[2].x) / 2.0f);
    const int y = static_cast<int>((corners[0].y + corners[2].y) / 2.0f);
    return m_shot.At(x, m_shot.height() - 1 - y);
  }
  // The last frame, kept in the build folder (FOLDER/FILE) for a person to look at.
  bool Save(const std::string& folder, const std::string& file) const {
    const std::string path = std::string(DETECTIVE_BINARY_DIR) + "/" + folder;
    std::filesystem::create_directories(path);
    return platform::SdlImageLoader::SavePng(path + "/" + file, m_shot);
  }

 protected:
  GameScreen(platform::DeviceServices devices, const Options& options)
      : m_device(platform::SdlRenderDevice::CreateOffscreen(kWidth, kHeight)),
        m_text(platform::AssetPaths::FontPath()),
        m_devices(std::move(devices)) {
    platform::Engine::Provide<platform::DeviceServices>(&m_devices);
    support::TestWorldOptions world;
    world.registerContent = options.registerContent;
    m_world = std::make_unique<support::TestWorld>(world);
    if (!options.language.empty()) platform::Localization::SetLanguage(options.language);
    platform::Engine& engine = m_world->engine();
    platform::EngineSetup::InstallStandardSystems(engine, {nullptr, m_device.get(), &m_text, &m_images, nullptr});
    if (options.publisherAnswers) engine.AddSystem(std::make_shared<Qx::PublisherMessagePump>());
    platform::Engine::Find<platform::RenderSystem>()->onFrameDrawn.Add([this] { m_shot = m_device->ReadPixels({}); });
  }
  ~GameScreen() {
    m_world.reset();
    platform::Engine::Provide<platform::DeviceServices>(nullptr);
  }
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;

  // The devices outlive the engine, as the program's do.
  std::unique_ptr<platform::SdlRenderDevice> m_device;
  platform::SdlTextRasterizer m_text;
  platform::SdlImageLoader m_images;
  platform::DeviceServices m_devices;
  std::unique_ptr<support::TestWorld> m_world;
  platform::PixelBuffer m_shot;
};

}  // namespace picturetest
