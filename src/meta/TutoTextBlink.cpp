#include "meta/TutoTextBlink.h"

#include <algorithm>

#include "platform/core/Time.h"

void TutoTextBlink::Awake() {
  SetAlpha(0.0f);
  ShowText(false);
}

void TutoTextBlink::SetAlpha(float alpha) {
  m_tutoTextColor.a = alpha;
  if (platform::Text* text = m_tutoText.get()) text->color = m_tutoTextColor;
}

void TutoTextBlink::ShowText(bool shown) {
  if (platform::Text* text = m_tutoText.get()) text->SetEnabled(shown);
}

void TutoTextBlink::Show() {
  if (m_animated) {
    m_loop = true;
    return;
  }
  t = 0.0f;
  ShowText(true);
  m_animated = true;
  m_loop = true;
  StartCoroutine(FadeInAndBlink());
}

void TutoTextBlink::Hide() {
  if (m_loop) {
    // The running step sees it and fades out.
    m_loop = false;
    return;
  }
  if (!m_animated) return;
  StopAllCoroutines();
  StartCoroutine(FadeOut());
}

platform::Coroutine TutoTextBlink::FadeInAndBlink() {
  float alpha = m_tutoTextColor.a;
  while (alpha < kShownAlpha) {
    co_await platform::NextFrame{};
    alpha += (1.0f - alpha) * std::min(1.0f, m_fadeSpeed * platform::Time::deltaTime());
    SetAlpha(alpha);
  }
  SetAlpha(1.0f);
  while (m_loop) {
    co_await platform::NextFrame{};
    if (!m_loop) break;
    t += platform::Time::deltaTime();
    SetAlpha(m_tutoAlphaCurve.Evaluate(t));
  }
  co_await FadeOut();
}

platform::Coroutine TutoTextBlink::FadeOut() {
  float alpha = m_tutoTextColor.a;
  while (alpha > kHiddenAlpha && !m_loop) {
    co_await platform::NextFrame{};
    alpha -= alpha * std::min(1.0f, m_fadeSpeed * platform::Time::deltaTime());
    SetAlpha(alpha);
  }
  if (m_loop) {
    // Shown again while fading out: back in from where the fade stood, instead of staying
    // invisible while counted as shown.
    co_await FadeInAndBlink();
    co_return;
  }
  SetAlpha(0.0f);
  m_animated = false;
  ShowText(false);
}
