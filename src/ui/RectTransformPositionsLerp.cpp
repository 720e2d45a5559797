#include "ui/RectTransformPositionsLerp.h"

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "ui/Interpolation.h"
#include "ui/StoredIndex.h"

void RectTransformPositionsLerp::SetPos(int index, bool instant) {
  if (!m_rect || !Tarvel::Helpers::IsStoredIndex(m_poses.size(), index, "RectTransformPositionsLerp")) return;
  if (instant) {
    StopAllCoroutines();
    m_isInLerp = false;
    m_currentOffset = 999.0f;
    m_currentIndex = index;
    m_rect->SetAnchoredPosition(m_poses[static_cast<size_t>(index)]);
    return;
  }
  if (index == m_currentIndex || !gameObject().activeInHierarchy()) return;
  m_currentOffset = 999.0f;
  m_currentIndex = index;
  // A running move simply heads for the new target.
  if (!m_isInLerp) StartCoroutine(MoveSequence());
}

platform::Coroutine RectTransformPositionsLerp::MoveSequence() {
  m_isInLerp = true;
  // The rectangle may sit on another object that goes away mid-move.
  while (m_rect && m_minOffsetToValidate < m_currentOffset) {
    const glm::vec2 target = m_poses[static_cast<size_t>(m_currentIndex)];
    const glm::vec2 current = m_rect->anchoredPosition();
    m_currentOffset = glm::distance(current, target);
    m_rect->SetAnchoredPosition(Tarvel::Helpers::Lerp(current, target, m_damp * platform::Time::deltaTime()));
    co_await platform::NextFrame{};
  }
  m_isInLerp = false;
  if (m_rect) m_rect->SetAnchoredPosition(m_poses[static_cast<size_t>(m_currentIndex)]);
}
