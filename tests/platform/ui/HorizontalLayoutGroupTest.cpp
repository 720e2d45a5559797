#include <gtest/gtest.h>

#include <vector>

#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

using platform::GameObject;
using platform::HorizontalLayoutGroup;
using platform::LayoutElement;
using platform::RectTransform;

namespace {

RectTransform& Rect(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

// A 500 x 100 row centred on the origin, padded 10 left and right and 5 above and
// below, its children 20 apart; each child is 100 x 50.
class LayoutFixture : public ::testing::Test {
 protected:
  LayoutFixture() : row(GameObject::CreateWith<RectTransform>("Row")) {
    Rect(row).SetSizeDelta({500, 100});
    group = &row.AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 10, 5, 5};
    group->spacing = 20;
    group->childControlWidth = false;
    group->childControlHeight = false;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    for (int i = 0; i < 3; ++i) {
      auto& child = GameObject::CreateWith<RectTransform>("Dot" + std::to_string(i), &row.transform());
      Rect(child).SetSizeDelta({100, 50});
      dots.push_back(&Rect(child));
    }
  }

  void Layout() { platform::LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(row)); }
  std::vector<float> CentresX() const {
    std::vector<float> xs;
    for (RectTransform* d : dots) xs.push_back(d->position().x + d->rect().center().x);
    return xs;
  }
  std::vector<float> Widths() const {
    std::vector<float> ws;
    for (RectTransform* d : dots) ws.push_back(d->rect().width);
    return ws;
  }
  // Every dot controlled in width, asking for 100 and at least 40.
  void ControlWidths() {
    group->childControlWidth = true;
    for (RectTransform* d : dots) {
      auto& e = d->gameObject().AddComponent<LayoutElement>();
      e.SetPreferredWidth(100);
      e.SetMinWidth(40);
    }
  }

  support::TestWorld world;
  GameObject& row;
  HorizontalLayoutGroup* group = nullptr;
  std::vector<RectTransform*> dots;
};

void ExpectAll(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "child " << i;
}

}  // namespace

TEST_F(LayoutFixture, ChildrenLineUpFromThePaddingSpacingApart) {
  Layout();
  ExpectAll(CentresX(), {-190, -70, 50});
  EXPECT_NEAR(dots[0]->position().y, 20.0f, 1e-3f) << "hung from the top padding";
  EXPECT_FLOAT_EQ(group->preferredWidth(), 360.0f);
  EXPECT_FLOAT_EQ(group->preferredHeight(), 60.0f);
}

TEST_F(LayoutFixture, TheAlignmentPlacesTheRowInTheSpareRoom) {
  group->childAlignment = platform::TextAnchor::MiddleCenter;
  Layout();
  ExpectAll(CentresX(), {-120, 0, 120});
  EXPECT_NEAR(dots[0]->position().y, 0.0f, 1e-3f);
  group->childAlignment = platform::TextAnchor::LowerRight;
  Layout();
  ExpectAll(CentresX(), {-50, 70, 190});
  EXPECT_NEAR(dots[0]->position().y, -20.0f, 1e-3f);
}

TEST_F(LayoutFixture, ControlledChildrenShareTheSpareRoomWhenForcedToExpand) {
  ControlWidths();
  group->childForceExpandWidth = true;
  Layout();
  float share = 100 + 140.0f / 3.0f;
  ExpectAll(Widths(), {share, share, share});
  EXPECT_NEAR(dots[0]->GetWorldCorners()[0].x, -240.0f, 1e-3f);
  EXPECT_NEAR(dots[2]->GetWorldCorners()[2].x, 240.0f, 1e-3f);
}

TEST_F(LayoutFixture, ControlledChildrenShrinkTowardsTheirMinimumWhenRoomIsShort) {
  ControlWidths();
  Rect(row).SetSizeDelta({200, 100});  // minimum row 180, preferred 360
  Layout();
  float width = 40 + 60 * (20.0f / 180.0f);
  ExpectAll(Widths(), {width, width, width});
}

TEST_F(LayoutFixture, InactiveAndIgnoredChildrenAreLeftOutAndTheOrderCanBeReversed) {
  dots[1]->gameObject().SetActive(false);
  auto& extra = GameObject::CreateWith<RectTransform>("Badge", &row.transform());
  Rect(extra).SetAnchoredPosition({123, 45});
  extra.AddComponent<LayoutElement>().ignoreLayout = true;
  group->reverseArrangement = true;
  Layout();
  EXPECT_NEAR(dots[2]->position().x, -190.0f, 1e-3f);
  EXPECT_NEAR(dots[0]->position().x, -70.0f, 1e-3f);
  EXPECT_EQ(Rect(extra).anchoredPosition(), glm::vec2(123, 45));
}

TEST_F(LayoutFixture, ACanvasLaysItsRowsOutEachFrame) {
  {
    platform::BuildScope build;  // as content builds it: the canvas wakes with its fields set
    row.AddComponent<platform::Canvas>().renderMode = platform::RenderMode::WorldSpace;
  }
  group->childAlignment = platform::TextAnchor::MiddleCenter;
  world.Step();
  ExpectAll(CentresX(), {-120, 0, 120});
  dots[2]->gameObject().SetActive(false);
  world.Step();
  ExpectAll({CentresX()[0], CentresX()[1]}, {-60, 60});
}
