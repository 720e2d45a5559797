#pragma once
// A picture drawn in one piece by the render system beside the cameras' renderers: over the
// whole screen, into one camera's picture, or among a camera's world renderers by its
// sorting. The render system knows only this face, so the UI above it plugs in here without
// the render system ever seeing a canvas.
//
// A layer takes part while it is listed; `Active()` answers the listed layers that draw this
// frame, by sorting order (listing order among equals).
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/StaticState.h"

namespace platform {

class Camera;
class RenderContext;
class Texture;

enum class LayerPlacement { Overlay, Camera, World };

class ScreenLayer {
 public:
  virtual ~ScreenLayer();

  virtual LayerPlacement layerPlacement() const = 0;
  // The camera whose picture a Camera layer is drawn into.
  virtual const Camera* layerCamera() const { return nullptr; }
  // A nested layer draws with its parent, never on its own.
  virtual bool drawsOnItsOwn() const { return true; }
  virtual int layerSortingLayer() const { return 0; }
  virtual int layerSortingOrder() const { return 0; }
  virtual glm::vec3 layerPosition() const { return glm::vec3(0.0f); }
  // Before any camera draws: settle sizes and layout.
  virtual void PrepareLayer() {}
  virtual void DrawLayer(RenderContext& context) = 0;
  // The pictures it would draw now, so that those still in their files are read side by
  // side before the frame draws them one after the other.
  virtual void AddDrawnTextures(std::vector<Texture*>& textures) { (void)textures; }

  // Listed and drawn on its own: the layers the render system draws this frame.
  static std::vector<ScreenLayer*> Active();
  bool listed() const { return m_listed; }

 protected:
  void ListLayer();
  void UnlistLayer();

 private:
  bool m_listed = false;
  static inline Static<std::vector<ScreenLayer*>> s_listed{};
};

}  // namespace platform
