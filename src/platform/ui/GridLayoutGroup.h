#pragma once
// Lays its active children out in a grid of fixed cells, `columns` to a row, left to right
// then top to bottom, the rows centred across its width and starting at its top edge. A
// child takes the cell's size; children that are inactive take no cell, so a child hidden
// on its way out frees its cell at once. It places them every frame, after the updates.
#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"

namespace platform {

class GridLayoutGroup : public Behaviour {
 public:
  // set by content
  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f, 0.0f};
  int columns = 1;

  // Places the children now.
  void Place();
  // The height the active children take, from the top of the first row to the bottom of the last.
  float ContentHeight() const;

  void LateUpdate() override { Place(); }

 private:
  int ActiveChildCount() const;
};

}  // namespace platform
