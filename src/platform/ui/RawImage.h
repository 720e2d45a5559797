#pragma once
// A texture drawn in a UI rectangle through a UV window (0..1 shows it whole). A texture
// that repeats lets the window slide past its edge: the picture wraps around (the
// scrolling backgrounds), drawn as tiles so that every device shows it the same way.
#include <memory>

#include "platform/core/Rect.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace platform {

class RawImage : public Graphic {
 public:
  // set by content
  std::shared_ptr<Texture> texture;
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

  // Sizes the rectangle to the part of the texture the window shows, in pixels.
  void SetNativeSize();

  Texture* mainTexture() const override { return texture.get(); }
  void OnPopulateMesh(UIMesh& mesh) override;
};

}  // namespace platform
