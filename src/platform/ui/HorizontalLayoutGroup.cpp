#include "platform/ui/HorizontalLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// Like a plain clamp, except that the lower bound wins when the bounds cross.
float ClampLowFirst(float value, float low, float high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

}  // namespace

std::vector<RectTransform*> HorizontalLayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (Transform* child : transform().children()) {
    auto* rt = dynamic_cast<RectTransform*>(child);
    if (!rt || !rt->gameObject().activeInHierarchy() || LayoutUtility::IgnoresLayout(*rt)) continue;
    out.push_back(rt);
  }
  if (reverseArrangement) std::reverse(out.begin(), out.end());
  return out;
}

HorizontalLayoutGroup::ChildSizes HorizontalLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  ChildSizes s{};
  if (control) {
    s = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
         LayoutUtility::GetFlexibleSize(child, axis)};
  } else {
    s = {child.sizeDelta()[axis], child.sizeDelta()[axis], 0.0f};
  }
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

float HorizontalLayoutGroup::ScaleOf(const RectTransform& child, int axis) const {
  bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  return useScale ? child.localScale()[axis] : 1.0f;
}

float HorizontalLayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  float available = rt ? rt->rect().size()[axis] : 0.0f;
  float surplus = available - (requiredWithoutPadding + PaddingAlong(axis));
  return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOn(axis);
}

void HorizontalLayoutGroup::CalcAlongAxis(int axis) {
  bool acrossRow = axis == 1;
  float pad = PaddingAlong(axis);
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0.0f;
  auto children = Children();
  for (RectTransform* child : children) {
    ChildSizes s = SizesOf(*child, axis);
    float scale = ScaleOf(*child, axis);
    if (acrossRow) {
      totalMin = std::max(s.min * scale + pad, totalMin);
      totalPreferred = std::max(s.preferred * scale + pad, totalPreferred);
      totalFlexible = std::max(s.flexible * scale, totalFlexible);
    } else {
      totalMin += s.min * scale + spacing;
      totalPreferred += s.preferred * scale + spacing;
      totalFlexible += s.flexible * scale;
    }
  }
  if (!acrossRow && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  m_min[axis] = totalMin;
  m_preferred[axis] = std::max(totalMin, totalPreferred);
  m_flexible[axis] = totalFlexible;
}

void HorizontalLayoutGroup::SetChildrenAlongAxis(int axis) {
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  if (!rt) return;
  float size = rt->rect().size()[axis];
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  float align = AlignmentOn(axis);
  auto children = Children();
  if (axis == 1) {
    float inner = size - PaddingAlong(axis);
    for (RectTransform* child : children) {
      ChildSizes s = SizesOf(*child, axis);
      float scale = ScaleOf(*child, axis);
      float required = ClampLowFirst(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
      float start = StartOffset(axis, required * scale);
      if (control) {
        PlaceChild(*child, axis, start, &required, scale);
      } else {
        float inCell = (required - child->sizeDelta()[axis]) * align;
        PlaceChild(*child, axis, start + inCell * scale, nullptr, scale);
      }
    }
    return;
  }
  float pos = padding.left;
  float flexibleShare = 0.0f;
  float surplus = size - m_preferred[axis];
  if (surplus > 0.0f) {
    if (m_flexible[axis] == 0.0f) {
      pos = StartOffset(axis, m_preferred[axis] - PaddingAlong(axis));
    } else if (m_flexible[axis] > 0.0f) {
      flexibleShare = surplus / m_flexible[axis];
    }
  }
  float towardsPreferred = 0.0f;
  if (m_min[axis] != m_preferred[axis]) {
    towardsPreferred = std::clamp((size - m_min[axis]) / (m_preferred[axis] - m_min[axis]), 0.0f, 1.0f);
  }
  for (RectTransform* child : children) {
    ChildSizes s = SizesOf(*child, axis);
    float scale = ScaleOf(*child, axis);
    float childSize = std::lerp(s.min, s.preferred, towardsPreferred) + s.flexible * flexibleShare;
    if (control) {
      PlaceChild(*child, axis, pos, &childSize, scale);
    } else {
      float inCell = (childSize - child->sizeDelta()[axis]) * align;
      PlaceChild(*child, axis, pos + inCell * scale, nullptr, scale);
    }
    pos += childSize * scale + spacing;
  }
}

void HorizontalLayoutGroup::PlaceChild(RectTransform& child, int axis, float pos, const float* size, float scale) {
  // Children are placed from the parent's top-left corner.
  child.SetAnchorMin({0.0f, 1.0f});
  child.SetAnchorMax({0.0f, 1.0f});
  glm::vec2 sizeDelta = child.sizeDelta();
  if (size) {
    sizeDelta[axis] = *size;
    child.SetSizeDelta(sizeDelta);
  }
  float extent = sizeDelta[axis];
  glm::vec2 anchored = child.anchoredPosition();
  anchored[axis] =
      axis == 0 ? pos + extent * child.pivot()[axis] * scale : -pos - extent * (1.0f - child.pivot()[axis]) * scale;
  child.SetAnchoredPosition(anchored);
}

}  // namespace platform
