// The grid places its active children in fixed cells, rows centred across its width from its
// top edge, and an inactive child takes no cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

using platform::GameObject;
using platform::GridLayoutGroup;
using platform::RectTransform;

namespace {

RectTransform& Rect(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

// A 1000 x 1000 area with cells of 200 x 100, 20 and 10 apart, three to a row, and five children.
class GridFixture : public ::testing::Test {
 protected:
  GridFixture() : area(GameObject::CreateWith<RectTransform>("Area")) {
    Rect(area).SetSizeDelta({1000, 1000});
    grid = &area.AddComponent<GridLayoutGroup>();
    grid->cellSize = {200, 100};
    grid->spacing = {20, 10};
    grid->columns = 3;
    for (int i = 0; i < 5; ++i) {
      auto& child = GameObject::CreateWith<RectTransform>("Cell" + std::to_string(i), &area.transform());
      cells.push_back(&Rect(child));
    }
  }
  std::vector<glm::vec2> Places() const {
    std::vector<glm::vec2> places;
    for (RectTransform* cell : cells) {
      if (cell->gameObject().activeSelf()) places.push_back(cell->anchoredPosition());
    }
    return places;
  }

  support::TestWorld world;
  GameObject& area;
  GridLayoutGroup* grid = nullptr;
  std::vector<RectTransform*> cells;
};

TEST_F(GridFixture, ChildrenFillRowsLeftToRightFromTheTopCentredAcross) {
  grid->Place();
  const std::vector<glm::vec2> expected = {{-220, -50}, {0, -50}, {220, -50}, {-220, -160}, {0, -160}};
  EXPECT_EQ(Places(), expected);
  for (RectTransform* cell : cells) {
    EXPECT_EQ(cell->sizeDelta(), glm::vec2(200, 100));
    EXPECT_EQ(cell->anchorMin(), glm::vec2(0.5f, 1.0f));
  }
  EXPECT_FLOAT_EQ(grid->ContentHeight(), 210.0f);
}

TEST_F(GridFixture, AnInactiveChildFreesItsCellAtOnce) {
  cells[1]->gameObject().SetActive(false);
  cells[4]->gameObject().SetActive(false);
  grid->Place();
  const std::vector<glm::vec2> expected = {{-220, -50}, {0, -50}, {220, -50}};
  EXPECT_EQ(Places(), expected);
  EXPECT_FLOAT_EQ(grid->ContentHeight(), 100.0f);
  for (RectTransform* cell : cells) cell->gameObject().SetActive(false);
  EXPECT_FLOAT_EQ(grid->ContentHeight(), 0.0f);
}

}  // namespace
