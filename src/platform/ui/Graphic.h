#pragma once
// Base of everything a canvas draws (images, raw images, texts, and the game's own
// graphics): a colour, whether pointers stop on it, and geometry built in its own
// rectangle each time it is drawn. Button states lay a fading tint over the colour. A
// graphic with a material is drawn by the material's shader (an effect over the UI).
#include <memory>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/ui/UIMesh.h"

namespace platform {

class Camera;
class Canvas;
class Material;
class RectTransform;
class RenderContext;
class Texture;

class Graphic : public Behaviour {
 public:
  // set by content
  Color color = Color::White();
  bool raycastTarget = true;
  // Drawn through its shader when set; none draws the plain way.
  std::shared_ptr<Material> material;

  RectTransform* rectTransform() const;
  // The nearest canvas on this object or above it.
  Canvas* canvas() const;

  // Fades the tint towards `target` over `duration` seconds (of real time when the game
  // clock is ignored); without `useAlpha` the tint keeps its alpha.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  // The tint as it stands now.
  Color tintColor() const;

  // Whether every raycast filter on this object and above it lets a pointer at this
  // screen point through (the rectangle test is the raycaster's).
  bool Raycast(glm::vec2 screenPoint, const Camera* eventCamera);

  // The picture its geometry samples; none draws plain colour.
  virtual Texture* mainTexture() const { return nullptr; }
  // Builds the geometry in its own rectangle's space (base: the rectangle in `color`).
  virtual void OnPopulateMesh(UIMesh& mesh);
  // Builds and draws it, with the alpha its canvas groups leave it.
  virtual void Draw(RenderContext& context, float groupAlpha);

 private:
  double Now() const;

  Color m_tintFrom = Color::White();
  Color m_tintTo = Color::White();
  double m_tintStart = 0.0;
  float m_tintDuration = 0.0f;
  bool m_tintUnscaled = true;
  UIMesh m_mesh;
};

}  // namespace platform
