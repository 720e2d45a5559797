// The staggered opening of a panel's bars: all closed at once, then opened one by one.
#include <gtest/gtest.h>

#include <vector>

#include "UiObjects.h"
#include "support/TestWorld.h"
#include "ui/SizeLerpOpening.h"

namespace {

// The panel whose timed sequence runs the opening.
class Panel : public platform::Behaviour {};

class SizeLerpOpeningTest : public ::testing::Test {
 protected:
  SizeLerpOpeningTest() {
    world.Step();
    platform::GameObject& panel = uitest::MakeUiObject("Panel");
    owner = &panel.AddComponent<Panel>();
    for (int i = 0; i < 3; ++i) {
      auto& glide = uitest::MakeUiObject("Bar", &panel.transform()).AddComponent<RectTransformSizeLerp>();
      glide.m_sizes = {{200, 0}, {200, 60}};
      glide.SetPos(1, true);  // open, as a panel left from its last showing
      glides.emplace_back(glide);
    }
  }

  float Height(size_t bar) const { return uitest::RectOf(glides[bar]->gameObject()).sizeDelta().y; }
  std::vector<int> Indices() const {
    std::vector<int> indices;
    for (const auto& glide : glides) indices.push_back(glide->currentIndex());
    return indices;
  }

  support::TestWorld world;
  platform::Behaviour* owner = nullptr;
  std::vector<platform::Ref<RectTransformSizeLerp>> glides;
};

TEST_F(SizeLerpOpeningTest, ClosesEveryBarAtOnceThenOpensThemInOrderATenthOfASecondApart) {
  SizeLerpOpening::Start(*owner, glides);
  EXPECT_LT(Height(0), 60.0f) << "the first bar starts from closed";
  EXPECT_EQ(Height(1), 0.0f);
  EXPECT_EQ(Height(2), 0.0f);
  EXPECT_EQ(Indices(), (std::vector<int>{1, 0, 0})) << "the first bar opens at once";
  world.StepSeconds(0.05);
  EXPECT_EQ(Indices(), (std::vector<int>{1, 0, 0}));
  world.StepSeconds(0.1);
  EXPECT_EQ(Indices(), (std::vector<int>{1, 1, 0}));
  world.StepSeconds(0.1);
  EXPECT_EQ(Indices(), (std::vector<int>{1, 1, 1}));
}

TEST_F(SizeLerpOpeningTest, OpeningAloneLeavesOpenBarsWhereTheyStand) {
  glides[1]->SetPos(0, true);
  SizeLerpOpening::Open(*owner, glides);
  EXPECT_EQ(Height(0), 60.0f) << "not closed first";
  EXPECT_FALSE(glides[0]->IsInLerp());
  world.StepSeconds(0.15);
  EXPECT_EQ(Indices(), (std::vector<int>{1, 1, 1}));
  EXPECT_TRUE(glides[1]->IsInLerp()) << "the closed bar glides open in its turn";
}

TEST_F(SizeLerpOpeningTest, CollapsingClosesEveryBarAndStartsNothing) {
  const size_t before = world.engine().coroutines().RunningCount();
  SizeLerpOpening::Collapse(glides);
  EXPECT_EQ(Indices(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(world.engine().coroutines().RunningCount(), before);
}

}  // namespace
