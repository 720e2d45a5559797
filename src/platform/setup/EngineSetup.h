#pragma once
// The systems every running game has, in the order they take part in the frame, over
// the backends the host chose (a window, SDL devices, or the null ones of the tests).
#include <memory>

namespace platform {

class Engine;
class Window;
class RenderDevice;
class TextRasterizer;
class ImageLoader;
class AudioDevice;

struct Backends {
  Window* window = nullptr;  // none when headless
  RenderDevice* render = nullptr;
  TextRasterizer* text = nullptr;
  ImageLoader* images = nullptr;
  AudioDevice* audio = nullptr;
};

class EngineSetup {
 public:
  static void InstallStandardSystems(Engine& engine, const Backends& backends);
};

}  // namespace platform
