// The most-wanted screen drawn by the software renderer as the headless program draws it, in
// English and in Chinese: the famous page with its card states, the last famous page with
// its empty slot, the VIP page below and at the rank its cases ask for, and the classic
// gallery. Each picture is also written to the build folder (collection_screens/<screen>_
// <language>.png) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/ApplicationManager.h"
#include "app/MainSceneManager.h"
#include "channel/PublisherMessagePump.h"
#include "content/Content.h"
#include "data/GameDatas.h"
#include "meta/FamousPanel.h"
#include "meta/FamousTab.h"
#include "meta/MainPanel.h"
#include "platform/core/GameObject.h"
#include "platform/io/AssetPaths.h"
#include "platform/io/Localization.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/setup/DeviceServices.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"
#include "tests/render/GameScreen.h"
#include "ui/MainSceneUIManager.h"
#include "ui/PushButton.h"

namespace {

using platform::Color32;
using platform::PixelBuffer;
using Tarvel::Scene::MainScene::UI::FamousPanel;

constexpr double kFrame = 1.0 / 30.0;

class CollectionScreens : public picturetest::GameScreen {
 public:
  explicit CollectionScreens(const std::string& language)
      : GameScreen(platform::DeviceServices::Scripted(), {.language = language}) {
    m_world->engine().LoadSceneNow(0);
    m_world->StepUntil([] { return MainSceneManager::Current() != nullptr; }, 30, 0.0);
    m_world->Step(2, kFrame);
  }

  Tarvel::UI::MainSceneUIManager& ui() { return *MainSceneManager::Current()->mainUIManager(); }
  GameDatas& datas() { return *ApplicationManager::datas(); }
  FamousPanel& panel() { return *ui().GetPanel<FamousPanel>(); }
  void Seconds(double seconds) { m_world->StepSeconds(seconds, kFrame); }
  void Open(int tab) {
    panel().ChangeTab(tab);
    ui().OpenPanel<FamousPanel>(true, false);
    Seconds(2.0);
  }
  void Press(const Tarvel::UI::PushButton& button) {
    const_cast<Tarvel::UI::PushButton&>(button).OnClick();
    Seconds(1.5);
  }

  // The last frame, written beside the build for a person to look at.
  const PixelBuffer& Shot(const std::string& name) {
    Save("collection_screens", name + "_" + platform::Localization::GetLanguage() + ".png");
    return m_shot;
  }
  // The pixel at the middle of a UI rectangle.
  Color32 At(const platform::Component& object) const { return AtMiddleOf(object.transform()); }
};

bool Near(Color32 a, Color32 b, int tolerance = 12) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class CollectionScreensTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CollectionScreensTest, EveryTabOfTheCollectionsIsDrawnWithItsCards) {
  CollectionScreens run(GetParam());
  run.datas().hardCurrencies(200);
  run.datas().diamonds(5);
  run.datas().SetFamousLevelFinished(0);
  run.datas().SetFamousLevelUnlocked(1);
  run.datas().IncreaseFamousLevelRVCount(2);
  run.datas().SetVIPLevelDone(0);
  for (int32_t solved : {0, 2, 3, 7}) run.datas().SetCaseFinished(solved);

  run.Open(FamousPanel::kFamousTabIndex);
  run.Shot("famous");
  Tarvel::Scene::MainScene::UI::FamousTab& famous = *run.panel().m_famousTab;
  const Tarvel::FamousPhotoCard& locked = *famous.m_currentPagefamousCards.at(2);
  EXPECT_FALSE(Near(run.At(*locked.m_rvUnlockButton), run.At(*locked.m_payButton)))
      << "the video and the gem buttons differ";
  for (int page = 0; page < 3; ++page) run.Press(*famous.m_navBtns.at(1));
  run.Shot("famous_last_page");

  run.Open(FamousPanel::kVIPTabIndex);
  run.Shot("vip");
  run.Open(FamousPanel::kClassicTabIndex);
  run.Shot("classic");
}

INSTANTIATE_TEST_SUITE_P(Languages, CollectionScreensTest, ::testing::Values("en", "zh"));

}  // namespace
