#include "platform/ui/RectTransform.h"

namespace platform {

void RectTransform::SetAnchorMin(glm::vec2 value) {
  if (value == m_anchorMin) return;
  m_anchorMin = value;
  Reposition();
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
  if (value == m_anchorMax) return;
  m_anchorMax = value;
  Reposition();
}

void RectTransform::SetPivot(glm::vec2 value) {
  if (value == m_pivot) return;
  m_pivot = value;
  Reposition();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
  m_anchoredPosition = value;
  Reposition();
}

glm::vec3 RectTransform::anchoredPosition3D() const { return {m_anchoredPosition, localPosition().z}; }

void RectTransform::SetAnchoredPosition3D(glm::vec3 value) {
  m_anchoredPosition = {value.x, value.y};
  glm::vec3 local = localPosition();
  if (local.z != value.z) {
    local.z = value.z;
    m_lastLocal.z = value.z;
    m_pushing = true;
    SetLocalPosition(local);
    m_pushing = false;
  }
  Reposition();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
  if (value == m_sizeDelta) return;
  m_sizeDelta = value;
  Reposition();
}

glm::vec2 RectTransform::offsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }

glm::vec2 RectTransform::offsetMax() const { return m_anchoredPosition + m_sizeDelta * (glm::vec2(1.0f) - m_pivot); }

void RectTransform::SetOffsetMin(glm::vec2 value) {
  glm::vec2 change = value - offsetMin();
  m_sizeDelta -= change;
  m_anchoredPosition += change * (glm::vec2(1.0f) - m_pivot);
  Reposition();
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
  glm::vec2 change = value - offsetMax();
  m_sizeDelta += change;
  m_anchoredPosition += change * m_pivot;
  Reposition();
}

Rect RectTransform::parentRect() const {
  if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
  return {};
}

Rect RectTransform::rect() const {
  glm::vec2 size = parentRect().size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
  glm::vec2 origin = -m_pivot * size;
  return {origin.x, origin.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  float spanned = parentRect().size()[i] * (m_anchorMax[i] - m_anchorMin[i]);
  m_sizeDelta[i] = size - spanned;
  Reposition();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  m_anchorMin[axis] = anchor;
  m_anchorMax[axis] = anchor;
  m_sizeDelta[axis] = size;
  m_anchoredPosition[axis] = fromEnd ? -inset - size * (1.0f - m_pivot[axis]) : inset + size * m_pivot[axis];
  Reposition();
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {glm::vec3(r.xMin(), r.yMin(), 0), glm::vec3(r.xMin(), r.yMax(), 0), glm::vec3(r.xMax(), r.yMax(), 0),
          glm::vec3(r.xMax(), r.yMin(), 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  glm::mat4 toWorld = localToWorldMatrix();
  for (auto& c : corners) c = glm::vec3(toWorld * glm::vec4(c, 1.0f));
  return corners;
}

glm::vec2 RectTransform::ReferencePoint() const {
  Rect p = parentRect();
  return p.position() + p.size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

void RectTransform::Reposition() {
  m_layoutParent = parent();
  glm::vec3 local = localPosition();
  glm::vec3 placed(ReferencePoint() + m_anchoredPosition, local.z);
  m_lastLocal = placed;
  if (placed != local) {
    m_pushing = true;
    SetLocalPosition(placed);
    m_pushing = false;
  }
  ChildrenFollow();
}

void RectTransform::ChildrenFollow() {
  Rect now = rect();
  if (now == m_lastRect) return;
  m_lastRect = now;
  for (Transform* child : children()) {
    if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->Reposition();
  }
}

void RectTransform::Sync() {
  if (m_pushing) return;
  glm::vec3 local = localPosition();
  if (local != m_lastLocal) {
    // Someone placed us through the plain transform: the anchored position follows.
    m_layoutParent = parent();
    m_anchoredPosition = glm::vec2(local) - ReferencePoint();
    m_lastLocal = local;
    ChildrenFollow();
  } else {
    Reposition();
  }
}

void RectTransform::OnTransformChanged() { Sync(); }
void RectTransform::OnParentChanged() { Sync(); }

void RectTransform::Validate() {
  if (parent() != m_layoutParent) Reposition();
}

}  // namespace platform
