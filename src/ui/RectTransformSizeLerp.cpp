#include "ui/RectTransformSizeLerp.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "ui/Interpolation.h"
#include "ui/StoredIndex.h"

void RectTransformSizeLerp::Awake() {
  if (!m_rect) m_rect = dynamic_cast<platform::RectTransform*>(&transform());
}

bool RectTransformSizeLerp::IsVisible() const {
  if (!m_rect) return false;
  const glm::vec2 size = m_rect->sizeDelta();
  return size.x > 0.0f || size.y > 0.0f;
}

void RectTransformSizeLerp::SetPos(int index, bool instant) {
  if (!m_rect || !Tarvel::Helpers::IsStoredIndex(m_sizes.size(), index, "RectTransformSizeLerp")) return;
  if (instant) {
    StopAllCoroutines();
    m_isInLerp = false;
    m_currentIndex = index;
    m_rect->SetSizeDelta(m_sizes[static_cast<size_t>(index)]);
    return;
  }
  if (index == m_currentIndex) return;
  m_currentYOffset = 999.0f;
  m_currentIndex = index;
  // A running glide simply heads for the new size.
  if (!m_isInLerp) StartCoroutine(GlideSequence());
}

platform::Coroutine RectTransformSizeLerp::GlideSequence() {
  m_isInLerp = true;
  while (m_rect && m_minOffsetToValidate < m_currentYOffset) {
    const glm::vec2 target = m_sizes[static_cast<size_t>(m_currentIndex)];
    const glm::vec2 size = Tarvel::Helpers::Lerp(m_rect->sizeDelta(), target, m_damp * platform::Time::deltaTime());
    m_rect->SetSizeDelta(size);
    m_currentYOffset = std::abs(size.y - target.y);
    co_await platform::NextFrame{};
  }
  m_isInLerp = false;
  if (!m_rect) co_return;
  m_rect->SetSizeDelta(m_sizes[static_cast<size_t>(m_currentIndex)]);
  if (OnLerpDoneAction) OnLerpDoneAction();
}
