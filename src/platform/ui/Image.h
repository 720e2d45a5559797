#pragma once
// A sprite drawn in a UI rectangle: stretched whole (simple), with its borders kept at
// their own size (sliced), or partly shown (filled) — across from one edge, up from one
// edge, or swept round from a corner, an edge or the centre by `fillAmount`. With no
// sprite it is a plain rectangle of its colour. A pointer can be made to pass through
// its transparent parts with an alpha threshold.
#include <memory>

#include "platform/core/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform {

class Image : public Graphic, public ICanvasRaycastFilter, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // The values of `fillOrigin` for each method.
  enum class OriginHorizontal { Left, Right };
  enum class OriginVertical { Bottom, Top };
  enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
  enum class Origin180 { Bottom, Left, Top, Right };
  enum class Origin360 { Bottom, Right, Top, Left };

  // set by content
  std::shared_ptr<Sprite> sprite;
  // Shown instead of `sprite` while set (button state sprites).
  std::shared_ptr<Sprite> overrideSprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Pointers pass where the sprite's alpha is below this (0 takes the whole rectangle).
  float alphaHitTestMinimumThreshold = 0.0f;
  float pixelsPerUnitMultiplier = 1.0f;

  float fillAmount() const { return m_fillAmount; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

  const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  // The sprite's own size in canvas units (zero with no sprite).
  glm::vec2 NativeSize() const;
  // Sizes the rectangle to the sprite's own size.
  void SetNativeSize();

  Texture* mainTexture() const override;
  void OnPopulateMesh(UIMesh& mesh) override;
  bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) override;

  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override { return NativeSize().x; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override { return NativeSize().y; }

 private:
  // Canvas units per sprite pixel, multiplier included.
  float PixelsPerUnit() const;
  Rect DrawingRect() const;
  Rect SpriteUV() const;
  void AddSimple(UIMesh& mesh, const Rect& area) const;
  void AddSliced(UIMesh& mesh, const Rect& area) const;
  void AddFilled(UIMesh& mesh, const Rect& area) const;
  void AddRadial(UIMesh& mesh, const Rect& area) const;
  // The corner at normalised position n of the area, with its UV.
  MeshVertex Corner(const Rect& area, const Rect& uv, glm::vec2 n) const;

  float m_fillAmount = 1.0f;
};

}  // namespace platform
