#include "HostDevices.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Letterbox.h"
#include "platform/io/AssetPaths.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/sdl/SdlWindow.h"

bool HostDevices::Open(bool headless, bool wantPicture) {
  m_images = std::make_unique<platform::SdlImageLoader>();
  m_text = std::make_unique<platform::SdlTextRasterizer>(platform::AssetPaths::FontPath());
  if (headless) {
    // Pictures are drawn only when asked for; 540 x 960 is the window's default size.
    if (wantPicture)
      m_render = platform::SdlRenderDevice::CreateOffscreen(540, 960);
    else
      m_render = std::make_unique<platform::NullRenderDevice>();
    m_audio = std::make_unique<platform::NullAudioDevice>();
    return m_render != nullptr;
  }
  auto window = platform::SdlWindow::Create();
  if (!window) {
    platform::Log::Error("The game window could not be opened");
    return false;
  }
  // The software renderer gives the same picture as the headless one.
  m_render = platform::SdlRenderDevice::CreateForWindow(*window, platform::SdlRenderDevice::Kind::Software);
  m_window = std::move(window);
  m_audio = platform::SdlAudioDevice::Open();
  if (!m_audio) m_audio = std::make_unique<platform::NullAudioDevice>();
  return m_render != nullptr;
}

platform::Backends HostDevices::backends() const {
  return {m_window.get(), m_render.get(), m_text.get(), m_images.get(), m_audio.get()};
}

void HostDevices::KeepLastFrame() {
  // The off-screen picture keeps the last frame after it is presented: it is read once,
  // at exit. A window's screen can only be read before it is presented, so every frame.
  if (!m_window) return;
  platform::RenderSystem* renderer = platform::Engine::Find<platform::RenderSystem>();
  if (!renderer || !m_render) return;
  renderer->onFrameDrawn.Add([this] { m_lastFrame = m_render->ReadPixels({}); });
}

void HostDevices::KeepEachAskedFrame() {
  // Read as soon as the frame is drawn: a window's screen is gone once presented.
  platform::RenderSystem* renderer = platform::Engine::Find<platform::RenderSystem>();
  if (!renderer || !m_render) return;
  renderer->onFrameDrawn.Add([this] {
    if (m_askedFrames.empty()) return;
    const platform::PixelBuffer frame = m_render->ReadPixels({});
    for (const std::string& path : m_askedFrames) {
      if (frame.empty() || !platform::SdlImageLoader::SavePng(path, frame))
        platform::Log::Error("The picture " + path + " could not be written");
    }
    m_askedFrames.clear();
  });
}

bool HostDevices::SaveScreenshot(const std::string& path) {
  if (!m_window && m_render) m_lastFrame = m_render->ReadPixels({});
  if (m_lastFrame.empty()) {
    platform::Log::Error("No picture of the last frame to write to " + path);
    return false;
  }
  return platform::SdlImageLoader::SavePng(path, m_lastFrame);
}
