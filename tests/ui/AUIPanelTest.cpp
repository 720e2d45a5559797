// Panels: the back button goes back, and the bars fade while the finger moves near them.
#include "ui/AUIPanel.h"

#include <gtest/gtest.h>

#include <functional>

#include "UIManagerFixture.h"
#include "platform/render/Camera.h"
#include "ui/PushButton.h"

namespace panelstest {
namespace {

using Cursor = AUIPanel::Cursor;

TEST_F(UIManagerFixture, TheBackButtonOfAPanelGoesBack) {
  auto& button = platform::GameObject::CreateWith<platform::RectTransform>("Back", &missionPanel->transform())
                     .AddComponent<Tarvel::UI::PushButton>();
  missionPanel->m_backButton = &button;
  manager->OpenPanel<MainPanel>();
  manager->OpenPanel<MissionPanel>();
  static_cast<platform::Button&>(button).onClick.Invoke();  // as a tap would
  EXPECT_EQ(manager->currentPanel(), mainPanel);
}

class PanelBarsTest : public UIManagerFixture {
 protected:
  void SetUp() override {
    auto& camera = platform::GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<platform::Camera>();
    top = &Bar("Top", 4.0f);
    bottom = &Bar("Bottom", -4.0f);
    missionPanel->hideUICursorOverlay = true;
    missionPanel->topUI = top;
    missionPanel->botUI = bottom;
    AUIPanel::cursorSource = std::function<Cursor()>([this] { return cursor; });
  }

  platform::GameObject& Bar(const char* name, float y) {
    auto& bar = platform::GameObject::Create(name, &missionPanel->transform());
    bar.transform().SetPosition({0.0f, y, 0.0f});
    return bar;
  }

  platform::GameObject* top = nullptr;
  platform::GameObject* bottom = nullptr;
  Cursor cursor;
};

TEST_F(PanelBarsTest, EachBarGetsAFadeGroupWhenThePanelIsCreated) {
  manager->OpenPanel<MissionPanel>();
  ASSERT_EQ(missionPanel->canvasGroups().size(), 2u);
  EXPECT_EQ(missionPanel->canvasGroups()[0].get(), top->GetComponent<platform::CanvasGroup>());
  EXPECT_EQ(missionPanel->canvasGroups()[1].get(), bottom->GetComponent<platform::CanvasGroup>());
  EXPECT_EQ(mainPanel->canvasGroups().size(), 0u) << "only panels that ask for it";
}

TEST_F(PanelBarsTest, TheBarNearAMovingFingerFadesAwayAndComesBackWhenTheFingerRests) {
  manager->OpenPanel<MissionPanel>();
  cursor = {{0.0f, 2.5f}, true};  // 1.2 above the finger is 0.3 from the top bar
  world.StepSeconds(1.0);
  auto* topGroup = top->GetComponent<platform::CanvasGroup>();
  auto* bottomGroup = bottom->GetComponent<platform::CanvasGroup>();
  EXPECT_LT(topGroup->alpha, 0.05f);
  EXPECT_FLOAT_EQ(bottomGroup->alpha, 1.0f);

  cursor = {{0.0f, -5.0f}, true};  // now near the bottom bar
  world.StepSeconds(1.0);
  EXPECT_GT(topGroup->alpha, 0.95f);
  EXPECT_LT(bottomGroup->alpha, 0.05f);

  cursor.isMoving = false;
  world.StepSeconds(0.2);
  EXPECT_LT(bottomGroup->alpha, 0.8f) << "coming back takes its time";
  world.StepSeconds(2.0);
  EXPECT_GT(bottomGroup->alpha, 0.95f);
}

// A moving finger makes a bar fade when the bar is within 2 of a point 1.2 above the finger.
TEST_F(PanelBarsTest, ABarFadesWhenItIsNearAPointALittleAboveTheMovingFinger) {
  struct Case {
    float fingerY;
    bool topFades;     // the top bar is at 4
    bool bottomFades;  // the bottom bar at -4
  };
  const Case cases[] = {
      {0.85f, true, false},  {0.75f, false, false},  {4.75f, true, false},  {4.85f, false, false},
      {-3.25f, false, true}, {-2.15f, false, false}, {-7.15f, false, true}, {-7.25f, false, false},
  };
  manager->OpenPanel<MissionPanel>();
  auto* topGroup = top->GetComponent<platform::CanvasGroup>();
  auto* bottomGroup = bottom->GetComponent<platform::CanvasGroup>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fingerY);
    cursor = {{0.0f, 100.0f}, true};  // far from both: both come back
    world.StepSeconds(2.0);
    cursor = {{0.0f, c.fingerY}, true};
    world.StepSeconds(1.0);
    EXPECT_EQ(topGroup->alpha < 0.05f, c.topFades) << topGroup->alpha;
    EXPECT_EQ(bottomGroup->alpha < 0.05f, c.bottomFades) << bottomGroup->alpha;
    EXPECT_TRUE(topGroup->alpha < 0.05f || topGroup->alpha > 0.95f) << topGroup->alpha;
  }
}

// Every frame starts a new tween toward the bar's goal: 0.4 s to fade away near a moving finger,
// 0.8 s to come back once the finger rests, so coming back at rest takes twice as long.
TEST_F(PanelBarsTest, AtRestABarComesBackTwiceAsSlowlyAsItFadesAway) {
  manager->OpenPanel<MissionPanel>();
  auto* topGroup = top->GetComponent<platform::CanvasGroup>();
  auto framesUntil = [&](const std::function<bool()>& reached) {
    int frames = 0;
    while (!reached() && frames < 1000) {
      world.Step();
      ++frames;
    }
    return frames;
  };
  cursor = {{0.0f, 2.5f}, true};
  const int away = framesUntil([&] { return topGroup->alpha < 0.05f; });
  cursor.isMoving = false;
  const int back = framesUntil([&] { return topGroup->alpha > 0.95f; });
  EXPECT_NEAR(static_cast<double>(back) / away, 2.0, 0.1) << away << " frames away, " << back << " back";
}

TEST_F(PanelBarsTest, TheFingerIsTakenThroughTheMainCamera) {
  platform::Camera::main()->transform().SetPosition({0.0f, -6.0f, 0.0f});
  manager->OpenPanel<MissionPanel>();
  cursor = {{0.0f, 2.5f}, true};  // 2.5 on the screen is -3.5 in the world: near the bottom bar
  world.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(top->GetComponent<platform::CanvasGroup>()->alpha, 1.0f);
  EXPECT_LT(bottom->GetComponent<platform::CanvasGroup>()->alpha, 0.05f);
}

}  // namespace
}  // namespace panelstest
