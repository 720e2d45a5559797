#pragma once
// The backends of one run: a window with SDL devices, or, headless, no window, silent
// audio and an off-screen software renderer when a picture is asked for (so a
// screenshot in CI is the same picture as the window).
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/input/Window.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/TextRasterizer.h"
#include "platform/setup/EngineSetup.h"

class HostDevices {
 public:
  // False with a log line when the window cannot be opened.
  bool Open(bool headless, bool wantPicture);
  platform::Backends backends() const;
  // The sound device goes to the engine's audio system, which owns it.
  std::unique_ptr<platform::AudioDevice> TakeAudio() { return std::move(m_audio); }
  // Makes sure the last finished frame can be written at exit.
  void KeepLastFrame();
  // Writes the last frame as a PNG; false with a log line when there is no picture.
  bool SaveScreenshot(const std::string& path);
  // Writes the next frame drawn as a PNG at `path` (KeepEachAskedFrame must run first).
  void SaveNextFrame(const std::string& path) { m_askedFrames.push_back(path); }
  void KeepEachAskedFrame();

 private:
  std::unique_ptr<platform::Window> m_window;
  std::unique_ptr<platform::RenderDevice> m_render;
  std::unique_ptr<platform::TextRasterizer> m_text;
  std::unique_ptr<platform::ImageLoader> m_images;
  std::unique_ptr<platform::AudioDevice> m_audio;
  platform::PixelBuffer m_lastFrame;
  std::vector<std::string> m_askedFrames;
};
