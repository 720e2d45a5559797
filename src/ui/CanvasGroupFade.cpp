#include "ui/CanvasGroupFade.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

void CanvasGroupFade::Awake() {
  if (!m_canvasGroup) m_canvasGroup = GetComponent<platform::CanvasGroup>();
}

void CanvasGroupFade::SetAlpha(bool visible, bool instant) {
  if (!m_canvasGroup) return;
  const float target = visible ? 1.0f : 0.0f;
  if (instant) {
    // A cut, not a fade: the fade's own state and the hide callback are left alone.
    StopAllCoroutines();
    m_isInLerp = false;
    m_canvasGroup->alpha = target;
    return;
  }
  m_visible = visible;
  m_targetAlpha = target;
  platform::Log::Debug(gameObject().name + "  " + (gameObject().activeSelf() ? "True" : "False"));
  // A running fade simply heads for the new target.
  if (!m_isInLerp && gameObject().activeSelf()) StartCoroutine(FadeSequence());
}

platform::Coroutine CanvasGroupFade::FadeSequence() {
  m_isInLerp = true;
  while (m_canvasGroup) {
    float& alpha = m_canvasGroup->alpha;
    if (alpha == m_targetAlpha) {
      if (!m_visible && onHideAction) onHideAction();
      break;
    }
    const float step = platform::Time::deltaTime() * m_fadeSpeed;
    alpha = m_visible ? std::min(1.0f, alpha + step) : std::max(0.0f, alpha - step);
    co_await platform::NextFrame{};
  }
  m_isInLerp = false;
}
