#pragma once
// Base of everything a camera draws in the world (sprites, meshes, lines, particles): a
// renderer only builds its geometry in Draw. The cameras that see its object's layer
// draw it, lower sorting layers first, then lower sorting orders, then the farther ones.
#include "platform/core/Behaviour.h"
#include "platform/core/Bounds.h"

namespace platform {

class RenderContext;
class Texture;

class Renderer : public Behaviour {
 public:
  // set by content
  int sortingLayer = 0;
  int sortingOrder = 0;

  // The world-space box it covers; the base answers an empty box at its position.
  virtual Bounds bounds() const;
  virtual void Draw(RenderContext& context) = 0;
  // The picture it draws with, if any, so that a picture still in its file is read ahead of
  // the frame, beside the others.
  virtual Texture* drawnTexture() const { return nullptr; }
};

}  // namespace platform
