#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/ClassCast.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/WorkerPool.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageResources.h"
#include "platform/render/NullTextRasterizer.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenLayer.h"

namespace platform {
namespace {

struct WorldItem {
  int layer;
  int order;
  float distance;
  size_t sequence;
  Renderer* renderer;
  ScreenLayer* screenLayer;
};

// The viewport on the device's target, whole pixels, y down.
PixelRect DeviceRect(const RenderContext& context) {
  const Rect& v = context.viewport();
  const PixelRect& f = context.frame();
  int left = static_cast<int>(std::floor(v.xMin()));
  int right = static_cast<int>(std::ceil(v.xMax()));
  int bottom = static_cast<int>(std::floor(v.yMin()));
  int top = static_cast<int>(std::ceil(v.yMax()));
  return {f.x + left, f.y + f.h - top, right - left, top - bottom};
}

// Clears what the camera sees; the whole target at once when it sees all of it.
void ClearViewport(const PixelRect& area, const RenderContext& context, Color color) {
  RenderDevice& device = context.device();
  glm::ivec2 target = device.RenderTarget() ? device.TextureSize(device.RenderTarget()) : device.OutputSize();
  if (area == PixelRect{0, 0, target.x, target.y}) {
    device.Clear(color);
  } else {
    device.FillRect(area, color, BlendMode::None);
  }
}

// Reading a picture is mostly inflating it: a few threads give a scene's first frame most of
// what there is to gain.
constexpr int kMostPictureReaders = 3;

}  // namespace

RenderSystem::RenderSystem(RenderDevice& device, TextRasterizer* text)
    : m_device(&device, [](RenderDevice*) {}),
      m_text(text),
      m_pictureReaders(std::make_unique<WorkerPool>(WorkerPool::ThreadsBesideTheMainOne(kMostPictureReaders))) {}

RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Install(Engine& engine, RenderDevice& device, TextRasterizer* text, ImageLoader* images) {
  RenderSystem& system = engine.AddSystem(std::make_shared<RenderSystem>(device, text));
  if (images) ImageResources::Install(*images);
  return system;
}

std::shared_ptr<RenderDevice> RenderSystem::CurrentDevice() {
  RenderSystem* system = Engine::Find<RenderSystem>();
  return system ? system->m_device : nullptr;
}

TextRasterizer& RenderSystem::text() const {
  static NullTextRasterizer fallback;
  return m_text ? *m_text : fallback;
}

TextRasterizer& RenderSystem::CurrentText() {
  static NullTextRasterizer fallback;
  RenderSystem* system = Engine::Find<RenderSystem>();
  return system ? system->text() : fallback;
}

void RenderSystem::Render(Engine&) {
  for (ScreenLayer* layer : ScreenLayer::Active()) layer->PrepareLayer();
  ReadDrawnPicturesAhead();
  m_device->SetRenderTarget({});
  m_device->Clear(barColor);
  // Cameras that draw into textures go first, so the screen's cameras can show them.
  auto cameras = Camera::allCameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) {
    bool aTexture = a->targetTexture != nullptr;
    bool bTexture = b->targetTexture != nullptr;
    if (aTexture != bTexture) return aTexture;
    return a->depth < b->depth;
  });
  for (Camera* camera : cameras) RenderCamera(*camera);

  m_device->SetRenderTarget({});
  RenderContext screen = RenderContext::ForScreen(m_device);
  m_device->SetClipRect(DeviceRect(screen));
  for (ScreenLayer* layer : ScreenLayer::Active()) {
    if (layer->layerPlacement() == LayerPlacement::Overlay) layer->DrawLayer(screen);
  }
  m_device->SetClipRect(std::nullopt);
  onFrameDrawn.Invoke();
  if (presentFrames) m_device->Present();
  ++m_framesDrawn;
}

void RenderSystem::RenderCamera(Camera& camera) {
  TextureId previous = m_device->RenderTarget();
  TextureId target;
  if (camera.targetTexture) {
    target = camera.targetTexture->DeviceTexture(m_device);
    if (!target) return;
  }
  m_device->SetRenderTarget(target);
  RenderContext context = RenderContext::ForCamera(m_device, camera);
  PixelRect area = DeviceRect(context);
  if (!area.empty()) {
    m_device->SetClipRect(area);
    if (camera.clearFlags == CameraClearFlags::SolidColor) ClearViewport(area, context, camera.backgroundColor);
    for (const auto& buffer : camera.GetCommandBuffers(CameraEvent::BeforeForwardOpaque))
      buffer->Execute(m_device, camera);
    DrawWorld(camera, context);
    for (ScreenLayer* layer : ScreenLayer::Active()) {
      if (layer->layerPlacement() == LayerPlacement::Camera && layer->layerCamera() == &camera)
        layer->DrawLayer(context);
    }
  }
  m_device->SetRenderTarget(previous);
}

void RenderSystem::ReadAhead(std::span<Texture* const> textures) { Texture2D::ReadAhead(textures, *m_pictureReaders); }

void RenderSystem::ReadDrawnPicturesAhead() {
  const int made = Texture2D::PicturesMadeToWaitForTheirFiles();
  if (made == m_picturesMadeSeen) return;
  m_picturesMadeSeen = made;
  std::vector<Texture*> drawn;
  for (ScreenLayer* layer : ScreenLayer::Active()) layer->AddDrawnTextures(drawn);
  Engine::Get().world().ForEachObject(
      [&](GameObject& object) {
        for (auto& component : object.components()) {
          auto* renderer = ClassCast::To<Renderer>(component.get());
          if (renderer && renderer->enabled() && renderer->drawnTexture()) drawn.push_back(renderer->drawnTexture());
        }
      },
      false);
  ReadAhead(drawn);
}

void RenderSystem::DrawWorld(Camera& camera, RenderContext& context) {
  std::vector<WorldItem> items;
  glm::vec3 eye = camera.transform().position();
  glm::vec3 forward = camera.transform().forward();
  World& world = Engine::Get().world();
  world.ForEachObject(
      [&](GameObject& object) {
        if (!camera.cullingMask.Contains(object.layer)) return;
        for (auto& component : object.components()) {
          if (auto* r = ClassCast::To<Renderer>(component.get()); r && r->enabled()) {
            float distance = glm::dot(r->bounds().center - eye, forward);
            items.push_back({r->sortingLayer, r->sortingOrder, distance, items.size(), r, nullptr});
          } else if (auto* l = ClassCast::To<ScreenLayer>(component.get());
                     l && l->listed() && l->layerPlacement() == LayerPlacement::World && l->drawsOnItsOwn()) {
            float distance = glm::dot(l->layerPosition() - eye, forward);
            items.push_back({l->layerSortingLayer(), l->layerSortingOrder(), distance, items.size(), nullptr, l});
          }
        }
      },
      false);
  std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.sequence < b.sequence;
  });
  for (const WorldItem& item : items) {
    if (item.renderer) {
      item.renderer->Draw(context);
    } else {
      item.screenLayer->DrawLayer(context);
    }
  }
}

}  // namespace platform
