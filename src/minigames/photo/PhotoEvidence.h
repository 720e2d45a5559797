#pragma once
// A piece of evidence of the photo scene: its picture, the render texture its photograph
// goes into, and its animator ("scanning" while the viewfinder focuses on it, "Take" when
// photographed). Its object carries a 2D collider tagged "Evidences".
#include <cstdint>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

class PhotoEvidence : public platform::Behaviour {
 public:
  static constexpr const char* kTag = "Evidences";

  // set by content
  platform::Ref<platform::SpriteRenderer> spriteRenderer;
  int32_t index = 0;  // into the game assets' photoEvidencesRenderTexture
  platform::Ref<platform::Animator> animator;

  bool alreadyTaken = false;

  std::shared_ptr<platform::Sprite> sprite() const { return spriteRenderer ? spriteRenderer->sprite : nullptr; }
};
