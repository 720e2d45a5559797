#pragma once
// The guide's overlay: an image over the whole screen that darkens everything except one
// hole, drawn by the "UI/AreaMask" shader. The hole is a rectangle (a copy of a target
// rectangle, kept in a child named "[Mask]") or the shape of a sprite laid over it; its
// edge is softened by the attenuation. The hole can keep following a rectangle that moves.
// Touches inside the hole pass through the overlay to whatever lies under it; touches
// outside stop on the overlay.
#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class MaskImage : public platform::Image {
 public:
  enum class MaskType { Rect = 0, Sprite = 1 };

  // set by content
  bool useRaycastMask = true;

  // A rectangle hole over `targetTransform`.
  void ShowMask(platform::Color color, float atten, platform::RectTransform& targetTransform);
  // A hole shaped by the image's sprite, over the image.
  void ShowMask(platform::Color color, float atten, platform::Image& targetImage);
  void ShowMask(platform::Color color, float atten, MaskType maskType, platform::RectTransform& targetTransform,
                std::shared_ptr<platform::Sprite> sprite);
  // The same holes, following their target while it moves.
  void SetFollowMask(platform::Color color, float atten, platform::RectTransform& targetTransform);
  void SetFollowMask(platform::Color color, float atten, platform::Image& targetImage);
  void SetFollowMask(platform::Color color, float atten, MaskType maskType, platform::RectTransform& targetTransform,
                     std::shared_ptr<platform::Sprite> sprite);
  // A hole of `size` (canvas units), turned by `angle` degrees, over where a world object shows.
  void ShowMaskToWorldTarget(platform::Color color, float atten, platform::Transform& targetTransform, glm::vec2 size,
                             float angle = 0.0f);
  void ClearMask();

  void SetMask(platform::Color color, float atten, MaskType maskType, platform::RectTransform& targetTransform,
               std::shared_ptr<platform::Sprite> sprite, bool setFollow);
  void SetMaskFromWorld(platform::Color color, float atten, platform::Transform& targetTransform, glm::vec2 size,
                        float angle);
  // Works out the hole's matrix for `targetTransform` and sends it to the shader when it changed.
  void ResetMaterial(platform::RectTransform& targetTransform);
  void CopyRectTransform(platform::RectTransform& targetTransform);
  void SetTargetRectTransformFromWorld(platform::Transform& targetTransform, glm::vec2 size, float angle);

  // The overlay takes the touch unless it falls inside the hole.
  bool IsRaycastLocationValid(glm::vec2 screenPoint, const platform::Camera* eventCamera) override;

  // Runtime state, for the screens and checks that read it.
  bool isClear() const { return m_IsClear; }
  float atten() const { return m_Atten; }
  const glm::mat4& maskAreaMatrix() const { return m_MaskAreaMatrix; }
  platform::RectTransform* targetRectTransform() const { return m_TargetRectTransform.get(); }

  void Awake() override;
  void LateUpdate() override;

 private:
  // The "[Mask]" rectangle, made on first use.
  platform::RectTransform& TargetRect();
  // The canvas's own rectangle space to the hole's unit square, for the shader: from the
  // overlay's own space instead.
  glm::mat4 OverlayToHole() const;
  void SendAttenuation(float atten);
  platform::Material& MaskMaterial();

  float m_Atten = 0.0f;
  glm::mat4 m_MaskAreaMatrix{1.0f};
  glm::mat4 m_OriginMaskAreaMatrix{0.0f};
  bool m_IsClear = true;
  platform::Ref<platform::RectTransform> m_TargetRectTransform;
  platform::Ref<platform::RectTransform> m_FollowRectTransform;
  bool m_FollowMask = false;
  glm::mat4 m_OriginTargetTransformMatrix{0.0f};
  glm::mat4 m_OriginFollowTransformMatrix{0.0f};
};
