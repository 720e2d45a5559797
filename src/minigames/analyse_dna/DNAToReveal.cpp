/*
 * Counts the time spent in Update and, once past the delay, starts a single colour tween.
 */
#include "minigames/analyse_dna/DNAToReveal.h"

#include "platform/anim/Tweens.h"
#include "platform/core/Time.h"

void DNAToReveal::SetSprite(std::shared_ptr<platform::Sprite> sprite) {
  if (m_spriteRenderer) m_spriteRenderer->sprite = std::move(sprite);
}

void DNAToReveal::Update() {
  m_timer += platform::Time::deltaTime();
  if (m_blending || m_timer <= kDelaySeconds) return;
  // Set before the renderer check, so later frames neither try again nor start a second tween.
  m_blending = true;
  platform::SpriteRenderer* renderer = m_spriteRenderer.get();
  if (!renderer) return;
  // The callbacks hold a Ref, so they skip a renderer destroyed during the blend.
  const platform::Ref<platform::SpriteRenderer> shown(renderer);
  platform::Tweens::To<platform::Color>(
      renderer, [shown] { return shown ? shown->color : platform::Color::White(); },
      [shown](const platform::Color& c) {
        if (shown) shown->color = c;
      },
      platform::Color::White(), kBlendSeconds);
}
