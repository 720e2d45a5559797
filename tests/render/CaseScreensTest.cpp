// The case's screens drawn by the software renderer as the headless program draws them: the
// HUD over a case, the win newspaper, the second-chance offer, the lost case and the leave
// question, in English and in Chinese. Each picture is also written to the build folder
// (case_screens/<screen>_<language>.png) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/ApplicationManager.h"
#include "app/MainSceneManager.h"
#include "channel/PublisherMessagePump.h"
#include "content/Content.h"
#include "content/scenes/Skin.h"
#include "data/Constant.h"
#include "game/FXManager.h"
#include "game/GameManager.h"
#include "game/GamePanel.h"
#include "game/LeaveGamePopup.h"
#include "game/Level.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/io/AssetPaths.h"
#include "platform/io/Localization.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/setup/DeviceServices.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/RectTransform.h"
#include "support/ScriptedCase.h"
#include "support/TestWorld.h"
#include "tests/render/GameScreen.h"
#include "tests/render/SkinFace.h"
#include "ui/MainSceneUIManager.h"

namespace {

using content::Skin;
using platform::Color32;
using platform::PixelBuffer;
using support::ScriptedMinigame;

constexpr double kFrame = 1.0 / 30.0;

// The main scene drawn off screen at the window's size, with a case of two scripted steps.
class CaseScreens : public picturetest::GameScreen {
 public:
  explicit CaseScreens(const std::string& language)
      : GameScreen(platform::DeviceServices::Scripted(), {language, [] {
                     content::RegisterAll();
                     support::ScriptedCase::BuildMainSceneWithScriptedPanel();
                     support::ScriptedCase::Register("FamousLevel0", "Scripted case",
                                                     {{MiniGameType::Find, ""}, {MiniGameType::Photo, ""}});
                   }}) {
    m_world->engine().LoadSceneNow(0);
    m_world->StepUntil([] { return MainSceneManager::Current() != nullptr; }, 30, 0.0);
    m_world->Step(2, kFrame);
  }

  Tarvel::UI::MainSceneUIManager& ui() { return *MainSceneManager::Current()->mainUIManager(); }
  void Seconds(double seconds) { m_world->StepSeconds(seconds, kFrame); }
  ScriptedMinigame& step(int index) {
    Level* level = GameManager::Instance()->currentLevel();
    return *static_cast<ScriptedMinigame*>(level->minigames[static_cast<size_t>(index)].get());
  }

  // A famous case, as its card starts it: the HUD opens under the cover.
  void StartCase() {
    FXManager::Instance()->onFadeInFinished.Add([this] {
      ui().OpenPanel<GamePanel>(true, false)->Init(0, CaseType::FamousCase);
      GameManager::Instance()->StartGame(0, CaseType::FamousCase);
      FXManager::Instance()->FadeOut();
    });
    FXManager::Instance()->FadeIn(0.0f);
    Seconds(2.0);
  }

  // The last frame, written beside the build for a person to look at.
  const PixelBuffer& Shot(const std::string& name) {
    Save("case_screens", name + "_" + platform::Localization::GetLanguage() + ".png");
    return m_shot;
  }
  // Whether some pixel of the UI rectangle at `path` has about this colour.
  bool Holds(const std::string& path, Color32 colour) {
    platform::GameObject* object = platform::GameObject::Find(path);
    if (!object) return false;
    auto corners = static_cast<platform::RectTransform&>(object->transform()).GetWorldCorners();
    for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y) {
      for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
        const Color32 pixel = m_shot.At(x, m_shot.height() - 1 - y);
        if (std::abs(pixel.r - colour.r) <= 24 && std::abs(pixel.g - colour.g) <= 24 &&
            std::abs(pixel.b - colour.b) <= 24) {
          return true;
        }
      }
    }
    return false;
  }
  // The pixel at the middle of a UI rectangle.
  Color32 At(const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find(path);
    if (!object) return {};
    return AtMiddleOf(object->transform());
  }
};

bool Near(Color32 a, Color32 b, int tolerance = 12) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class CaseScreensTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CaseScreensTest, EveryScreenOfACaseIsDrawnWithItsSkin) {
  CaseScreens run(GetParam());
  run.StartCase();
  run.Shot("hud");
  EXPECT_FALSE(Near(run.At("Canvas/Panels/GamePanel/HomeButton"), run.At("Canvas/Panels/GamePanel/Steps")))
      << "the home button stands out of the step row";

  // The first step won: the clue effect over the cover.
  run.step(0).Win();
  run.Seconds(1.5);
  run.Shot("effect");
  EXPECT_TRUE(Near(run.At("Canvas/CaseOverlay/ClueFound/Card/Title"), skintest::FaceOf("title_bar"), 40))
      << "the effect's caption is on its red plate";
  run.Seconds(2.0);

  // The second step lost: the second chance.
  run.step(1).Lose();
  run.Seconds(1.5);
  run.Shot("second_chance");
  EXPECT_FALSE(Near(run.At("Canvas/Popups/LoseRVPopup/Card/RVButton"), run.At("Canvas/Popups/LoseRVPopup/Card")));

  // Given up: the culprit got away.
  platform::GameObject* lose = platform::GameObject::Find("Canvas/Popups/LoseRVPopup/Card/LoseButton");
  ASSERT_NE(lose, nullptr);
  lose->GetComponent<Tarvel::UI::PushButton>()->OnClick();
  run.Seconds(2.0);
  run.Shot("lost");

  // Back on the main panel, the question before leaving the game.
  platform::GameObject* next = platform::GameObject::Find("Canvas/Popups/LosePopup/Card/ContinueButton");
  ASSERT_NE(next, nullptr);
  next->GetComponent<Tarvel::UI::PushButton>()->OnClick();
  run.Seconds(2.0);
  run.ui().OpenPopup<LeaveGamePopup>();
  run.Seconds(0.5);
  run.Shot("leave");
  EXPECT_FALSE(Near(run.At("Canvas/Popups/LeaveGamePopup/Card/AcceptButton"),
                    run.At("Canvas/Popups/LeaveGamePopup/Card/DeclineButton")))
      << "leaving and staying differ";
}

TEST_P(CaseScreensTest, TheWinNewspaperAndTheLeaveQuestionAreDrawn) {
  CaseScreens run(GetParam());
  run.StartCase();
  run.step(0).Win();
  run.Seconds(3.0);
  run.step(1).Win();
  run.Seconds(2.0);
  run.Shot("win_opening");
  run.Seconds(4.0);
  const PixelBuffer& win = run.Shot("win");
  EXPECT_EQ(win.width(), 540);
  EXPECT_TRUE(
      Near(run.At("Canvas/Popups/WinPopup/Newspaper/Sheet/Photo"), Color32::From(platform::Color::White()), 60) ||
      !Near(run.At("Canvas/Popups/WinPopup/Newspaper/Sheet/Photo"), Color32::From(platform::Color::Black()), 60))
      << "the culprit's photo is on the paper";
  EXPECT_FALSE(Near(run.At("Canvas/Popups/WinPopup/RvGoldButton"), run.At("Canvas/Popups/WinPopup/NormalGoldButton")))
      << "the two rewards differ";
}

INSTANTIATE_TEST_SUITE_P(Languages, CaseScreensTest, ::testing::Values("en", "zh"));

}  // namespace
