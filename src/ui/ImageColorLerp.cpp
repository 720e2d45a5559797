#include "ui/ImageColorLerp.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "ui/StoredIndex.h"

void ImageColorLerp::Awake() {
  if (!m_img) m_img = GetComponent<platform::Image>();
}

void ImageColorLerp::SetColor(int index, bool instant) {
  if (!m_img || !Tarvel::Helpers::IsStoredIndex(m_colors.size(), index, "ImageColorLerp")) return;
  if (instant) {
    StopAllCoroutines();
    m_isInLerp = false;
    m_currentIndex = index;
    m_img->color = m_colors[static_cast<size_t>(index)];
    return;
  }
  if (index == m_currentIndex) return;
  m_currentOffset = 999.0f;
  m_currentIndex = index;
  // A running glide simply heads for the new colour.
  if (!m_isInLerp) StartCoroutine(GlideSequence());
}

platform::Coroutine ImageColorLerp::GlideSequence() {
  m_isInLerp = true;
  while (m_img && m_minOffsetToValidate < m_currentOffset) {
    const platform::Color target = m_colors[static_cast<size_t>(m_currentIndex)];
    const platform::Color current = m_img->color;
    // Measured before the step: a colour that already adds up to the target takes one step more.
    m_currentOffset = std::abs(ChannelSum(current) - ChannelSum(target));
    m_img->color = platform::Color::Lerp(current, target, m_damp * platform::Time::deltaTime());
    co_await platform::NextFrame{};
  }
  m_isInLerp = false;
  if (m_img) m_img->color = m_colors[static_cast<size_t>(m_currentIndex)];
}
