#include "platform/input/NullWindow.h"

#include <gtest/gtest.h>

namespace {

using platform::NullWindow;
using platform::PlatformEvent;
using platform::PlatformEventType;

TEST(NullWindowTest, DeliversInjectedEventsOnceInOrder) {
  NullWindow window;
  EXPECT_TRUE(window.PollEvents().empty());
  auto down = PlatformEvent::Pointer(PlatformEventType::PointerDown, 0, {10, 20});
  auto key = PlatformEvent::Key(PlatformEventType::KeyDown, platform::KeyCode::Escape);
  window.Inject(down);
  window.Inject(key);
  EXPECT_EQ(window.PollEvents(), (std::vector<PlatformEvent>{down, key}));
  EXPECT_TRUE(window.PollEvents().empty());
}

TEST(NullWindowTest, AResizeTakesEffectAtOnceAndIsReported) {
  NullWindow window;
  EXPECT_EQ(window.DrawableSize(), glm::ivec2(540, 960));
  window.Resize({0, 0});
  EXPECT_EQ(window.DrawableSize(), glm::ivec2(0, 0));
  EXPECT_EQ(window.PollEvents(), (std::vector<PlatformEvent>{PlatformEvent::Resized({0, 0})}));
}

}  // namespace
