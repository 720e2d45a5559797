#pragma once
// Overrides the sizes that the other components of its object report to a layout group,
// or takes the object out of the group's layout altogether. Negative values say nothing.
#include "platform/core/Behaviour.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform {

class LayoutElement : public Behaviour, public ILayoutElement {
 public:
  // set by content
  bool ignoreLayout = false;

  float minWidth() const override { return m_minWidth; }
  float preferredWidth() const override { return m_preferredWidth; }
  float flexibleWidth() const override { return m_flexibleWidth; }
  float minHeight() const override { return m_minHeight; }
  float preferredHeight() const override { return m_preferredHeight; }
  float flexibleHeight() const override { return m_flexibleHeight; }
  int layoutPriority() const override { return m_layoutPriority; }

  void SetMinWidth(float value) { m_minWidth = value; }
  void SetPreferredWidth(float value) { m_preferredWidth = value; }
  void SetFlexibleWidth(float value) { m_flexibleWidth = value; }
  void SetMinHeight(float value) { m_minHeight = value; }
  void SetPreferredHeight(float value) { m_preferredHeight = value; }
  void SetFlexibleHeight(float value) { m_flexibleHeight = value; }
  void SetLayoutPriority(int value) { m_layoutPriority = value; }

 private:
  float m_minWidth = -1.0f;
  float m_preferredWidth = -1.0f;
  float m_flexibleWidth = -1.0f;
  float m_minHeight = -1.0f;
  float m_preferredHeight = -1.0f;
  float m_flexibleHeight = -1.0f;
  int m_layoutPriority = 1;
};

}  // namespace platform
