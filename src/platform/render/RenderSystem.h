#pragma once
// Draws the frame after LateUpdate: the canvases settle their layout; the screen's bars
// are cleared; every enabled camera, lowest depth first, clears its viewport and draws
// the renderers and world-space canvases on its culling layers (by sorting layer, order,
// then distance, farthest first) and then its own camera canvases; the overlay canvases
// follow on the screen in sorting order; then the frame is presented.
//
// It also gives the engine layer its drawing device and text rasterizer; the host owns
// both and keeps them alive while the engine runs.
#include <memory>
#include <span>

#include "platform/core/Color.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Event.h"
#include "platform/render/RenderDevice.h"

namespace platform {

class Camera;
class Engine;
class ImageLoader;
class RenderContext;
class TextRasterizer;
class Texture;
class WorkerPool;

class RenderSystem : public EngineSystem {
 public:
  // `text` may be none (the deterministic metrics of the null rasterizer are used).
  RenderSystem(RenderDevice& device, TextRasterizer* text);
  ~RenderSystem() override;
  // Adds a render system to the engine; with `images`, Resources loads sprites and
  // textures from the asset folder's pictures through it.
  static RenderSystem& Install(Engine& engine, RenderDevice& device, TextRasterizer* text, ImageLoader* images);

  static std::shared_ptr<RenderDevice> CurrentDevice();
  // The running system's rasterizer, else the null one, so texts measure the same in tests.
  static TextRasterizer& CurrentText();

  RenderDevice& device() const { return *m_device; }
  const std::shared_ptr<RenderDevice>& devicePtr() const { return m_device; }
  TextRasterizer& text() const;

  // set by the host
  bool presentFrames = true;
  Color barColor = Color::Black();
  // After everything is drawn, before the frame is presented (pictures of the screen).
  Event<> onFrameDrawn;

  void Render(Engine& engine) override;
  // Draws one camera now into its target; the device's target is left as it was.
  void RenderCamera(Camera& camera);
  int framesDrawn() const { return m_framesDrawn; }

  // Starts reading from their files, on worker threads, those of these pictures that still
  // wait for their files, so that they are ready when first drawn (Texture2D::ReadAhead).
  void ReadAhead(std::span<Texture* const> textures);

 private:
  void DrawWorld(Camera& camera, RenderContext& context);
  // Once new pictures have been made to wait for their files: reads ahead those that this
  // frame draws (a scene's first frame draws dozens, which one thread reads one by one).
  void ReadDrawnPicturesAhead();

  std::shared_ptr<RenderDevice> m_device;  // not owned: the host's
  TextRasterizer* m_text;
  int m_framesDrawn = 0;
  int m_picturesMadeSeen = 0;
  std::unique_ptr<WorkerPool> m_pictureReaders;
};

}  // namespace platform
