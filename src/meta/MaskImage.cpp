#include "meta/MaskImage.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

namespace {

constexpr const char* kShaderName = "UI/AreaMask";
constexpr const char* kMatrixProperty = "internalWorldToMaskMatrix";
constexpr const char* kAttenProperty = "internalClipAtten";
constexpr const char* kMaskTexProperty = "_MaskTex";
constexpr const char* kOffsetProperty = "_Offset";
// The shader's edge runs over half of the attenuation it is given.
constexpr float kAttenScale = 0.5f;

// The rectangle `r` (in its own space) onto the unit square; z flattened, w kept.
glm::mat4 RectNormaliser(const platform::Rect& r) {
  glm::mat4 m(1.0f);
  m[0][0] = 1.0f / r.width;
  m[1][1] = 1.0f / r.height;
  m[2][2] = 0.0f;
  m[3][0] = -r.x / r.width;
  m[3][1] = -r.y / r.height;
  return m;
}

// Where `world` shows on the screen, seen through the main camera when the world has one.
glm::vec2 WorldScreenPoint(const glm::vec3& world) {
  const platform::Camera* camera = platform::Camera::main();
  return platform::RectTransformUtility::WorldToScreenPoint(camera, world);
}

}  // namespace

void MaskImage::Awake() { MaskMaterial(); }

platform::Material& MaskImage::MaskMaterial() {
  if (!material || !material->shader() || material->shader()->name() != kShaderName) {
    material = std::make_shared<platform::Material>(kShaderName);
  }
  return *material;
}

// ---- the three ways of showing a hole ----

void MaskImage::ShowMask(platform::Color color, float atten, platform::RectTransform& targetTransform) {
  SetMask(color, atten, MaskType::Rect, targetTransform, nullptr, false);
}

void MaskImage::ShowMask(platform::Color color, float atten, platform::Image& targetImage) {
  if (platform::RectTransform* rect = targetImage.rectTransform()) {
    SetMask(color, atten, MaskType::Sprite, *rect, targetImage.activeSprite(), false);
  }
}

void MaskImage::ShowMask(platform::Color color, float atten, MaskType maskType,
                         platform::RectTransform& targetTransform, std::shared_ptr<platform::Sprite> sprite) {
  SetMask(color, atten, maskType, targetTransform, std::move(sprite), false);
}

void MaskImage::SetFollowMask(platform::Color color, float atten, platform::RectTransform& targetTransform) {
  SetMask(color, atten, MaskType::Rect, targetTransform, nullptr, true);
}

void MaskImage::SetFollowMask(platform::Color color, float atten, platform::Image& targetImage) {
  if (platform::RectTransform* rect = targetImage.rectTransform()) {
    SetMask(color, atten, MaskType::Sprite, *rect, targetImage.activeSprite(), true);
  }
}

void MaskImage::SetFollowMask(platform::Color color, float atten, MaskType maskType,
                              platform::RectTransform& targetTransform, std::shared_ptr<platform::Sprite> sprite) {
  SetMask(color, atten, maskType, targetTransform, std::move(sprite), true);
}

void MaskImage::ShowMaskToWorldTarget(platform::Color color, float atten, platform::Transform& targetTransform,
                                      glm::vec2 size, float angle) {
  SetMaskFromWorld(color, atten, targetTransform, size, angle);
}

void MaskImage::ClearMask() {
  if (!m_IsClear) MaskMaterial().SetVector(kAttenProperty, {m_Atten, 0.0f, 0.0f, 0.0f});
  m_IsClear = true;
}

// ---- set-up ----

void MaskImage::SetMask(platform::Color color, float atten, MaskType maskType, platform::RectTransform& targetTransform,
                        std::shared_ptr<platform::Sprite> sprite, bool setFollow) {
  SetEnabled(true);
  this->color = color;
  platform::Material& mat = MaskMaterial();
  if (maskType == MaskType::Sprite && sprite && sprite->texture) {
    const float w = static_cast<float>(sprite->texture->width());
    const float h = static_cast<float>(sprite->texture->height());
    // Sprites are cut straight from their texture: the area's own corner is its place.
    mat.SetTexture(kMaskTexProperty, sprite->texture);
    mat.SetVector(kOffsetProperty,
                  {sprite->rect.width / w, sprite->rect.height / h, sprite->rect.x / w, sprite->rect.y / h});
  } else {
    mat.SetTexture(kMaskTexProperty, nullptr);
  }
  ResetMaterial(targetTransform);
  CopyRectTransform(targetTransform);
  m_FollowMask = setFollow;
  m_FollowRectTransform = setFollow ? &targetTransform : nullptr;
  m_OriginFollowTransformMatrix = targetTransform.localToWorldMatrix();
  m_OriginTargetTransformMatrix = TargetRect().localToWorldMatrix();
  SendAttenuation(atten);
  m_IsClear = false;
}

void MaskImage::SetMaskFromWorld(platform::Color color, float atten, platform::Transform& targetTransform,
                                 glm::vec2 size, float angle) {
  SetEnabled(true);
  this->color = color;
  MaskMaterial().SetTexture(kMaskTexProperty, nullptr);
  SetTargetRectTransformFromWorld(targetTransform, size, angle);
  platform::RectTransform& hole = TargetRect();
  ResetMaterial(hole);
  m_OriginTargetTransformMatrix = hole.localToWorldMatrix();
  m_FollowMask = false;
  m_FollowRectTransform = nullptr;
  SendAttenuation(atten);
  m_IsClear = false;
}

void MaskImage::SendAttenuation(float atten) {
  const float sent = std::clamp(atten, 0.0f, 1.0f) * kAttenScale;
  if (sent != m_Atten || m_IsClear) {
    MaskMaterial().SetVector(kAttenProperty, {sent, 1.0f, 0.0f, 0.0f});
    m_Atten = sent;
  }
}

platform::RectTransform& MaskImage::TargetRect() {
  if (platform::RectTransform* rect = m_TargetRectTransform.get()) return *rect;
  platform::GameObject& object = platform::GameObject::CreateWith<platform::RectTransform>("[Mask]", &transform());
  auto& rect = static_cast<platform::RectTransform&>(object.transform());
  m_TargetRectTransform = rect;
  return rect;
}

void MaskImage::CopyRectTransform(platform::RectTransform& targetTransform) {
  platform::RectTransform& hole = TargetRect();
  hole.SetAnchorMax(targetTransform.anchorMax());
  hole.SetAnchorMin(targetTransform.anchorMin());
  hole.SetPivot(targetTransform.pivot());
  hole.SetRotation(targetTransform.rotation());
  hole.SetLocalScale(targetTransform.localScale());
  hole.SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, targetTransform.rect().width);
  hole.SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, targetTransform.rect().height);
  hole.SetPosition(targetTransform.position());
}

void MaskImage::SetTargetRectTransformFromWorld(platform::Transform& targetTransform, glm::vec2 size, float angle) {
  platform::RectTransform& hole = TargetRect();
  hole.SetPivot({0.5f, 0.5f});
  hole.SetAnchorMin({0.5f, 0.5f});
  hole.SetAnchorMax({0.5f, 0.5f});
  hole.SetLocalEulerAngles({0.0f, 0.0f, angle});
  hole.SetLocalScale({1.0f, 1.0f, 1.0f});
  hole.SetSizeDelta(size);
  const glm::vec2 screen = WorldScreenPoint(targetTransform.position());
  const glm::vec2 half(static_cast<float>(platform::Screen::width()) / 2.0f,
                       static_cast<float>(platform::Screen::height()) / 2.0f);
  hole.SetAnchoredPosition(screen - half);
}

// ---- the hole's matrix ----

void MaskImage::ResetMaterial(platform::RectTransform& targetTransform) {
  platform::Canvas* owner = canvas();
  const glm::mat4 canvasToWorld = owner ? owner->transform().localToWorldMatrix() : glm::mat4(1.0f);
  const platform::Rect r = targetTransform.rect();
  if (r.width == 0.0f || r.height == 0.0f) return;
  // The whole placement of the target, its scale with it: a scaled canvas keeps the hole
  // the size of what it shows.
  m_MaskAreaMatrix = RectNormaliser(r) * targetTransform.worldToLocalMatrix() * canvasToWorld;
  if (m_MaskAreaMatrix != m_OriginMaskAreaMatrix) {
    MaskMaterial().SetMatrix(kMatrixProperty, OverlayToHole());
    m_OriginMaskAreaMatrix = m_MaskAreaMatrix;
  }
}

glm::mat4 MaskImage::OverlayToHole() const {
  platform::Canvas* owner = canvas();
  const glm::mat4 worldToCanvas = owner ? owner->transform().worldToLocalMatrix() : glm::mat4(1.0f);
  return m_MaskAreaMatrix * worldToCanvas * transform().localToWorldMatrix();
}

void MaskImage::LateUpdate() {
  if (m_IsClear) return;
  platform::RectTransform* follow = m_FollowRectTransform.get();
  if (m_FollowMask && follow && follow->localToWorldMatrix() != m_OriginFollowTransformMatrix) {
    CopyRectTransform(*follow);
    m_OriginFollowTransformMatrix = follow->localToWorldMatrix();
  }
  platform::RectTransform& hole = TargetRect();
  if (hole.localToWorldMatrix() != m_OriginTargetTransformMatrix) {
    ResetMaterial(hole);
    m_OriginTargetTransformMatrix = hole.localToWorldMatrix();
  }
}

// ---- touches ----

bool MaskImage::IsRaycastLocationValid(glm::vec2 screenPoint, const platform::Camera* eventCamera) {
  if (!Image::IsRaycastLocationValid(screenPoint, eventCamera)) return false;
  platform::Canvas* owner = canvas();
  if (!useRaycastMask || m_IsClear || !owner) return true;
  auto* canvasRect = owner->rectTransform();
  if (!canvasRect) return true;
  glm::vec3 world;
  if (!platform::RectTransformUtility::ScreenPointToWorldPointInRectangle(*canvasRect, screenPoint, eventCamera,
                                                                          world)) {
    return true;
  }
  const glm::vec3 local = canvasRect->InverseTransformPoint(world);
  const glm::vec4 hole = m_MaskAreaMatrix * glm::vec4(local, 1.0f);
  const bool inside = hole.x >= 0.0f && hole.x <= 1.0f && hole.y >= 0.0f && hole.y <= 1.0f;
  return !inside;
}
