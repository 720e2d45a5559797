#pragma once
// A picture cut from a texture: its area in the texture (pixels, y up), the point it is
// placed by, how many pixels make one world unit, and the borders that stay unstretched
// when a sliced image grows (left, bottom, right, top, in pixels; content sets them).
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Bounds.h"
#include "platform/core/Rect.h"
#include "platform/render/Texture2D.h"

namespace platform {

class Sprite {
 public:
  // `pivot` is normalised: (0.5, 0.5) is the centre of the area.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                        glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                        glm::vec4 border = glm::vec4(0.0f));
  // The whole texture, centred.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100.0f);

  std::string name;
  std::shared_ptr<Texture2D> texture;
  Rect rect;
  glm::vec2 pivot{0.5f};
  float pixelsPerUnit = 100.0f;
  glm::vec4 border{0.0f};

  // The area as a window of the texture's UVs (0..1, y up).
  Rect uvRect() const;
  // The area in world units around the pivot, as a sprite renderer lays it out.
  Bounds bounds() const;
  bool hasBorder() const { return border != glm::vec4(0.0f); }
};

}  // namespace platform
