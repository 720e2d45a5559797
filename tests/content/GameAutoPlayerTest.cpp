// The game playing itself meets the police station's income: the gem popup has no close
// button, so the built-in player collects the gems with the plain button once it shows, and
// the popup goes, as a player's would.
#include <gtest/gtest.h>

#include <memory>

#include "content/autoplay/GameAutoPlayer.h"
#include "meta/GemPopUp.h"
#include "tests/meta/HubFixture.h"
#include "ui/MainSceneUIManager.h"

namespace {

using Tarvel::Scene::MainScene::UI::GemPopUp;

class GameAutoPlayerTest : public hubtest::HubFixture {};

TEST_F(GameAutoPlayerTest, TheStationsGemsAreCollectedPlainlyAndThePopupGoes) {
  OpenMainScene();
  Frames(2.0);
  const uint64_t gems = datas().hardCurrencies();
  GemPopUp* popup = ui().OpenPopup<GemPopUp>();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->closeButton(), nullptr) << "the popup has a close button after all";
  popup->Init(4);
  world().engine().AddSystem(std::make_shared<content::GameAutoPlayer>(0, 1));

  ASSERT_TRUE(world().StepUntil([this] { return ui().activePopup() == nullptr; }, 60 * 20, hubtest::kFrame))
      << "the built-in player left the gem popup open";
  EXPECT_EQ(datas().hardCurrencies(), gems + 4) << "the plain amount, not the video's double";
}

}  // namespace
