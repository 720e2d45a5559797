/*
 * Mirrors isFine into the mark's colour and check sign each frame, until the static onWinHidebars
 * event stops that and starts the fade.
 */
#include "minigames/analyse_dna/LiquidBar.h"

#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"
#include "platform/anim/Tweens.h"

namespace {

// Fades a sprite renderer's alpha to 0.
void FadeOut(platform::SpriteRenderer& renderer, float seconds) {
  // The tween outlives this call, so its callbacks hold a Ref they can test.
  const platform::Ref<platform::SpriteRenderer> faded(renderer);
  platform::Tweens::To<float>(
      &renderer, [faded] { return faded ? faded->color.a : 0.0f; },
      [faded](const float& a) {
        if (faded) faded->color = faded->color.WithAlpha(a);
      },
      0.0f, seconds);
}

}  // namespace

void LiquidBar::Start() {
  // Update overwrites the colour, so the original is kept to return to when the layer stops being
  // right.
  if (!m_isSafeGuard && m_renderer) m_baseColor = m_renderer->color;
  AnalyseDNAMinigameManager::onWinHidebars->Add(this, &LiquidBar::OnWinHidebars);
}

void LiquidBar::OnDestroy() { AnalyseDNAMinigameManager::onWinHidebars->Remove(this, &LiquidBar::OnWinHidebars); }

void LiquidBar::Update() {
  if (m_isSafeGuard || m_isFinished) return;
  if (m_renderer) m_renderer->color = isFine ? kFineColor : m_baseColor;
  if (m_fineSign) m_fineSign->SetEnabled(isFine);
}

void LiquidBar::OnWinHidebars() {
  // Stops Update from writing the colour, which would otherwise overwrite the fading alpha.
  m_isFinished = true;
  if (m_isSafeGuard) return;
  if (m_renderer) FadeOut(*m_renderer, kHideSeconds);
  if (m_fineSign) FadeOut(*m_fineSign, kHideSeconds);
}
