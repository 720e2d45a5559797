// The dotted progress gauge: one empty and one complete dot per step, spread so that the
// fill of each step stops on its dot, and the fill gliding there when the game manager
// reports progress.
#include <gtest/gtest.h>

#include <memory>

#include "game/GameManager.h"
#include "meta/ProgressionBar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"
#include "tests/ui/UiObjects.h"

namespace hubtest {
namespace {

using platform::RectTransform;
using uitest::MakeUiObject;
using uitest::RectOf;

// Each test gets a fresh engine and a hand-wired bar, 600 wide and 40 high; the expected fills are
// worked out from those sizes and the 40-wide dots, so changing one here means recomputing them.
class ProgressionBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::GameObject& root = MakeUiObject("Bar");
    RectOf(root).SetSizeDelta({600.0f, 40.0f});
    RectTransform& empty = RectOf(MakeUiObject("Empty", &root.transform()));
    empty.SetSizeDelta({600.0f, 40.0f});
    empty.gameObject().AddComponent<platform::HorizontalLayoutGroup>();
    RectTransform& complete = RectOf(MakeUiObject("Complete", &root.transform()));
    complete.SetSizeDelta({600.0f, 40.0f});
    complete.gameObject().AddComponent<platform::HorizontalLayoutGroup>();
    gauge = &MakeUiObject("Gauge", &root.transform()).AddComponent<platform::Image>();
    gauge->type = platform::Image::Type::Filled;
    // The refusal test relies on this starting fill of zero to show that nothing moved.
    gauge->SetFillAmount(0.0f);
    auto dot = std::make_shared<platform::Prefab>("Dot", [](platform::Transform* parent) -> platform::GameObject& {
      platform::GameObject& made = MakeUiObject("Dot", parent);
      RectOf(made).SetSizeDelta({40.0f, 40.0f});
      return made;
    });
    // The fields are assigned after the component is added, so nothing the bar does while being
    // added can use them.
    bar = &root.AddComponent<Tarvel::ProgressionBar>();
    bar->m_emptyDotPrefab = dot;
    bar->m_completeDotPrefab = dot;
    bar->m_emptyDotsLayout = empty;
    bar->m_completeDotsLayout = complete;
    bar->m_progressionGauge = gauge;
    emptyRow = &empty;
  }

  // Declared first so that it is built before SetUp makes objects; the pointers below own nothing.
  support::TestEngine world;
  Tarvel::ProgressionBar* bar = nullptr;
  platform::Image* gauge = nullptr;
  RectTransform* emptyRow = nullptr;
};

TEST_F(ProgressionBarTest, EveryStepHasItsDotsAndTheFillStopsOnEachDot) {
  // Four steps give six states: the bar's height over its width, one stop per dot, then a full
  // bar. The first dot's stop is (88 + 40 + 40) / 600 = 0.28.
  bar->Setup(4);
  EXPECT_EQ(bar->emptyDotCount(), 4u);
  EXPECT_EQ(bar->completeDotCount(), 4u);
  // Spacing (600 - 40 x 4) / 5 = 88: dots end at 128, 256, 384, 512 (plus the bar's height).
  const std::vector<float> expected = {40.0f / 600.0f,  168.0f / 600.0f, 296.0f / 600.0f,
                                       424.0f / 600.0f, 552.0f / 600.0f, 1.0f};
  ASSERT_EQ(bar->progressionStates().size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(bar->progressionStates()[k], expected[k], 1e-5f) << k;

  bar->Setup(2);
  // The child count is read only after a frame has run, whereas the bar's own count is already
  // checked above it.
  world.Step();
  EXPECT_EQ(bar->emptyDotCount(), 2u);
  EXPECT_EQ(emptyRow->transform().childCount(), 2) << "the extra dots are gone";
}

TEST_F(ProgressionBarTest, ReportedProgressGlidesTheFillPartWayToTheNextDot) {
  // No Setup call comes first: the report itself sizes the bar, a last argument of 5 giving 4
  // rounds.
  GameManager::OnUpdateProgression->Invoke(1, 0.5f, 5);
  EXPECT_EQ(bar->roundCount(), 4);
  world.StepSeconds(0.2);
  const float from = bar->progressionStates()[1], to = bar->progressionStates()[2];
  // Halfway between 168/600 and 296/600 is 232/600, about 0.387; the glide must have ended within
  // the 0.2 s stepped.
  EXPECT_NEAR(gauge->fillAmount(), from + (to - from) * 0.5f, 1e-4f);
}

TEST_F(ProgressionBarTest, AStepBeyondTheBarIsRefused) {
  // Step 7 lies past the end of so short a bar, so the fill must stay where SetUp left it.
  GameManager::OnUpdateProgression->Invoke(7, 0.5f, 3);
  world.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.0f);
}

}  // namespace
}  // namespace hubtest
