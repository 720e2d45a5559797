#include "ui/DragScrollArea.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"

namespace Tarvel::UI {

namespace {

// A little room, so an item that fits exactly still counts as inside.
constexpr float kInsideTolerance = 1.0f;

}  // namespace

void DragScrollArea::Draw(platform::RenderContext& /*context*/, float /*groupAlpha*/) {}

float DragScrollArea::MaxScroll() const {
  const platform::GridLayoutGroup* grid = m_grid.get();
  const platform::RectTransform* area = rectTransform();
  if (!grid || !area) return 0.0f;
  return std::max(grid->ContentHeight() - area->rect().size().y, 0.0f);
}

void DragScrollArea::ScrollTo(float offset) {
  m_scroll = std::clamp(offset, 0.0f, MaxScroll());
  if (platform::RectTransform* content = m_content.get()) content->SetAnchoredPosition({0.0f, m_scroll});
  ShowItemsInside();
}

float DragScrollArea::PixelsPerUnit() const {
  const platform::RectTransform* area = rectTransform();
  if (!area || area->rect().size().y <= 0.0f) return 1.0f;
  const auto corners = area->GetWorldCorners();
  return std::abs(corners[1].y - corners[0].y) / area->rect().size().y;
}

// The finger moving up lifts the list.
void DragScrollArea::OnDrag(platform::PointerEventData& eventData) {
  const float pixelsPerUnit = PixelsPerUnit();
  if (pixelsPerUnit <= 0.0f) return;
  ScrollTo(m_scroll + eventData.delta.y / pixelsPerUnit);
}

void DragScrollArea::LateUpdate() {
  if (platform::GridLayoutGroup* grid = m_grid.get()) grid->Place();
  ShowItemsInside();
}

void DragScrollArea::ShowItemsInside() {
  const platform::RectTransform* area = rectTransform();
  platform::RectTransform* content = m_content.get();
  if (!area || !content) return;
  const auto bounds = area->GetWorldCorners();
  const float low = std::min(bounds[0].y, bounds[2].y) - kInsideTolerance;
  const float high = std::max(bounds[0].y, bounds[2].y) + kInsideTolerance;
  for (platform::Transform* child : content->children()) {
    auto* item = dynamic_cast<platform::RectTransform*>(child);
    if (!item) continue;
    const auto corners = item->GetWorldCorners();
    const bool inside = std::min(corners[0].y, corners[2].y) >= low && std::max(corners[0].y, corners[2].y) <= high;
    platform::CanvasGroup* group = item->gameObject().GetComponent<platform::CanvasGroup>();
    if (!group) group = &item->gameObject().AddComponent<platform::CanvasGroup>();
    group->alpha = inside ? 1.0f : 0.0f;
    group->blocksRaycasts = inside;
  }
}

}  // namespace Tarvel::UI
