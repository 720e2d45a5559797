// The phone's banner ad stays along the bottom of the screen while a case is played: no
// minigame panel puts a button, a picture or a text under it. Only what covers the whole
// screen (a backdrop) reaches down there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/Skin.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/host/PublisherOverlay.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "tests/app/MainSceneFixture.h"
#include "ui/AUIPanel.h"

namespace {

class BannerClearanceTest : public apptest::MainSceneFixture {};

TEST_F(BannerClearanceTest, NoMinigamePanelPutsAnythingUnderTheBanner) {
  OpenMainScene("vivo");
  // The banner in screen pixels: its design height on the 1080-wide design canvas.
  const float scale = static_cast<float>(platform::Screen::width()) / 1080.0f;
  const float bannerTop = platform::PublisherOverlay::kBannerHeight * scale;
  ASSERT_LE(platform::PublisherOverlay::kBannerHeight, content::Skin::kBannerClearance);
  int panels = 0;
  for (const auto& [type, panel] : ui().panels()) {
    platform::GameObject& root = panel->gameObject();
    if (root.name.find("MinigamePanel") == std::string::npos) continue;
    ++panels;
    SCOPED_TRACE(root.name);
    root.SetActive(true);
    for (platform::Graphic* graphic : root.GetComponentsInChildren<platform::Graphic>(true)) {
      const auto corners = static_cast<platform::RectTransform&>(graphic->transform()).GetWorldCorners();
      const float bottom = corners[0].y;
      const float height = corners[2].y - corners[0].y;
      const bool backdrop = height >= static_cast<float>(platform::Screen::height()) - 1.0f;
      EXPECT_TRUE(backdrop || bottom >= bannerTop - 0.5f) << graphic->gameObject().name << " reaches down to " << bottom
                                                          << " px, under the banner's top at " << bannerTop;
    }
    root.SetActive(false);
  }
  EXPECT_GE(panels, 15) << "every kind's panel is in the scene";
}

}  // namespace
