#pragma once
// A see-through area that scrolls a tall list up and down under the finger (the classic
// gallery of the collections). Nothing clips the list, so the area shows only the items that
// lie wholly inside it: the others are faded out and let presses through, and the list never
// spills over the screen around it.
#include <glm/vec2.hpp>

#include "platform/core/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Tarvel::UI {

class DragScrollArea : public platform::Graphic, public platform::IDragHandler {
 public:
  // set by content: the list, anchored at the area's top edge, laid out by its grid
  platform::Ref<platform::RectTransform> m_content;
  platform::Ref<platform::GridLayoutGroup> m_grid;

  // How far the list is scrolled up, in the area's units (0 shows its top).
  float scroll() const { return m_scroll; }
  void ScrollTo(float offset);
  float MaxScroll() const;

  void OnDrag(platform::PointerEventData& eventData) override;
  void LateUpdate() override;
  // It only catches the finger: nothing of it is drawn.
  void Draw(platform::RenderContext& context, float groupAlpha) override;

 private:
  void ShowItemsInside();
  // Screen pixels per unit of the area, upwards.
  float PixelsPerUnit() const;

  float m_scroll = 0.0f;
};

}  // namespace Tarvel::UI
