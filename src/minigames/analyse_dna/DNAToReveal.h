#pragma once
// The DNA print that appears on the tube when the analysis is done: half a second after it
// is switched on, its picture fades from the colour it was given to full white in a second.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

class DNAToReveal : public platform::Behaviour {
 public:
  static constexpr float kDelaySeconds = 0.5f;
  static constexpr float kBlendSeconds = 1.0f;

  // set by content
  platform::Ref<platform::SpriteRenderer> m_spriteRenderer;

  // The picture it shows.
  void SetSprite(std::shared_ptr<platform::Sprite> sprite);
  void Update() override;

  bool isBlending() const { return m_blending; }

 private:
  bool m_blending = false;
  float m_timer = 0.0f;
};
