#pragma once
// Lays its active children out in a row, left to right (or right to left when reversed),
// inside its padding, `spacing` apart. When it controls a child's size, the child takes
// its preferred size (between its minimum and preferred when space is short) plus a share
// of the spare room by flexibility; forced expansion gives every child a flexibility of
// at least 1. Children whose size it does not control keep their own size and sit in
// their cell by the alignment. It reports its own sizes to a group above it.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class RectTransform;

class HorizontalLayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
 public:
  struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
  };

  // set by content
  Padding padding;
  float spacing = 0.0f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool reverseArrangement = false;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childScaleWidth = false;
  bool childScaleHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0); }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
  float minWidth() const override { return m_min[0]; }
  float preferredWidth() const override { return m_preferred[0]; }
  float flexibleWidth() const override { return m_flexible[0]; }
  float minHeight() const override { return m_min[1]; }
  float preferredHeight() const override { return m_preferred[1]; }
  float flexibleHeight() const override { return m_flexible[1]; }

  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

 private:
  struct ChildSizes {
    float min;
    float preferred;
    float flexible;
  };

  std::vector<RectTransform*> Children() const;
  ChildSizes SizesOf(const RectTransform& child, int axis) const;
  float ScaleOf(const RectTransform& child, int axis) const;
  float PaddingAlong(int axis) const { return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom; }
  float AlignmentOn(int axis) const { return axis == 0 ? AnchorColumn(childAlignment) : AnchorRow(childAlignment); }
  // Where content of this size starts along the axis, measured from the left or top edge.
  float StartOffset(int axis, float requiredWithoutPadding) const;
  void CalcAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);
  // Places a child `pos` from the left or top edge, giving it `size` when it is controlled.
  void PlaceChild(RectTransform& child, int axis, float pos, const float* size, float scale);

  float m_min[2] = {0, 0};
  float m_preferred[2] = {0, 0};
  float m_flexible[2] = {0, 0};
};

}  // namespace platform
