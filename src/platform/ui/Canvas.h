#pragma once
// The root of a UI tree. A screen-space canvas sizes its rectangle to the area it covers
// (the screen, or its camera's viewport) divided by its scale factor, so its children lay
// out in design units; an overlay canvas is drawn over every camera, in sorting order.
// A camera canvas stands at `planeDistance` in front of its camera; a world-space canvas
// is placed by content and drawn by the cameras like any renderer.
//
// Each frame, after LateUpdate and again before drawing, a canvas sizes itself, settles
// rectangles created under a parent and runs the layout groups of its tree.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/render/ScreenLayer.h"

namespace platform {

class Camera;
class RectTransform;
class RenderContext;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour, public ScreenLayer {
 public:
  // set by content
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  int sortingOrder = 0;
  int sortingLayer = 0;
  // Used when no canvas scaler sits beside the canvas.
  float scaleFactor = 1.0f;

  RectTransform* rectTransform() const;
  bool isRootCanvas() const;
  Canvas& rootCanvas();
  // Screen pixels per canvas unit, as last sized.
  float effectiveScaleFactor() const { return m_scale; }
  // Pixels of sprite picture per canvas unit at a sprite's own density (sliced borders).
  float referencePixelsPerUnit() const;
  // The camera through which screen points meet this canvas; none for the overlay.
  const Camera* eventCamera() const;
  // Drawn over the cameras on the screen (an overlay, or a camera canvas with no camera).
  bool drawsAsOverlay() const;
  // The pixels it covers: the screen, or its camera's viewport.
  Rect pixelArea() const;

  void UpdateCanvas();
  // Every enabled root canvas, sorted by sorting order (enable order among equals).
  static std::vector<Canvas*> RootCanvases();
  static void ForceUpdateCanvases();

  // Draws its graphics in hierarchy order, each with its canvas groups' alpha.
  void Draw(RenderContext& context);

  // How the render system sees a canvas.
  LayerPlacement layerPlacement() const override;
  const Camera* layerCamera() const override { return worldCamera.get(); }
  bool drawsOnItsOwn() const override { return isRootCanvas(); }
  int layerSortingLayer() const override { return sortingLayer; }
  int layerSortingOrder() const override { return sortingOrder; }
  glm::vec3 layerPosition() const override;
  void PrepareLayer() override { UpdateCanvas(); }
  void DrawLayer(RenderContext& context) override { Draw(context); }
  void AddDrawnTextures(std::vector<Texture*>& textures) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void SizeRoot();

  float m_scale = 1.0f;
  static inline Static<std::vector<Canvas*>> s_enabled{};
};

}  // namespace platform
