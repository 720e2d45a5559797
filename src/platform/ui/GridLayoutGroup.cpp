#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void GridLayoutGroup::Place() {
  const int perRow = std::max(columns, 1);
  const float rowWidth = static_cast<float>(perRow) * cellSize.x + static_cast<float>(perRow - 1) * spacing.x;
  int index = 0;
  for (Transform* child : transform().children()) {
    auto* cell = dynamic_cast<RectTransform*>(child);
    if (!cell || !cell->gameObject().activeSelf()) continue;
    const int column = index % perRow;
    const int row = index / perRow;
    cell->SetAnchorMin({0.5f, 1.0f});
    cell->SetAnchorMax({0.5f, 1.0f});
    cell->SetPivot({0.5f, 0.5f});
    cell->SetSizeDelta(cellSize);
    const float x = -rowWidth / 2.0f + cellSize.x / 2.0f + static_cast<float>(column) * (cellSize.x + spacing.x);
    const float y = -cellSize.y / 2.0f - static_cast<float>(row) * (cellSize.y + spacing.y);
    cell->SetAnchoredPosition({x, y});
    ++index;
  }
}

int GridLayoutGroup::ActiveChildCount() const {
  int count = 0;
  for (Transform* child : transform().children()) {
    if (dynamic_cast<RectTransform*>(child) && child->gameObject().activeSelf()) ++count;
  }
  return count;
}

float GridLayoutGroup::ContentHeight() const {
  const int perRow = std::max(columns, 1);
  const int rows = (ActiveChildCount() + perRow - 1) / perRow;
  if (rows == 0) return 0.0f;
  return static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
}

}  // namespace platform
