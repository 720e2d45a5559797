#pragma once
// A UI rectangle: a transform placed by anchors in its parent's rectangle. The anchored
// position and the size delta are what the layout keeps; the local position follows
// from them whenever the anchors, the pivot or the parent's rectangle change. Setting
// the local (or world) position directly moves the anchored position with it.
#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Rect.h"
#include "platform/core/Transform.h"

namespace platform {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  glm::vec2 anchorMin() const { return m_anchorMin; }
  void SetAnchorMin(glm::vec2 value);
  glm::vec2 anchorMax() const { return m_anchorMax; }
  void SetAnchorMax(glm::vec2 value);
  // Where the rectangle turns and scales about, 0..1 across its own size.
  glm::vec2 pivot() const { return m_pivot; }
  void SetPivot(glm::vec2 value);
  // The pivot's offset from the reference point that the anchors give in the parent.
  glm::vec2 anchoredPosition() const { return m_anchoredPosition; }
  void SetAnchoredPosition(glm::vec2 value);
  glm::vec3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(glm::vec3 value);
  // The size beyond what the anchors span: the plain size when both anchors meet.
  glm::vec2 sizeDelta() const { return m_sizeDelta; }
  void SetSizeDelta(glm::vec2 value);
  // The corners' offsets from their anchors.
  glm::vec2 offsetMin() const;
  void SetOffsetMin(glm::vec2 value);
  glm::vec2 offsetMax() const;
  void SetOffsetMax(glm::vec2 value);

  // The rectangle in its own space: the pivot at the origin.
  Rect rect() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Pins the rectangle to one edge of its parent at this inset, with this size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> GetLocalCorners() const;
  std::array<glm::vec3, 4> GetWorldCorners() const;

  // The parent's rectangle, or an empty one at the origin when the parent is no UI
  // rectangle (a canvas root sizes itself).
  Rect parentRect() const;
  // Places the local position again when the parent changed behind our back (an object
  // created under its parent); the canvas runs it over its tree each frame.
  void Validate();

 protected:
  void OnTransformChanged() override;
  void OnParentChanged() override;

 private:
  glm::vec2 ReferencePoint() const;
  // Local position from the anchored position, then the children when our rect moved.
  void Reposition();
  // Reacts to a change made through the plain transform.
  void Sync();
  void ChildrenFollow();

  glm::vec2 m_anchorMin{0.5f};
  glm::vec2 m_anchorMax{0.5f};
  glm::vec2 m_pivot{0.5f};
  glm::vec2 m_anchoredPosition{0.0f};
  glm::vec2 m_sizeDelta{100.0f};
  // What we last wrote into the local position, to tell our writes from others'.
  glm::vec3 m_lastLocal{0.0f};
  const Transform* m_layoutParent = nullptr;
  Rect m_lastRect;
  bool m_pushing = false;
};

}  // namespace platform
