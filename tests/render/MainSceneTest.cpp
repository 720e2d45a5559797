// The game booted into its main scene and drawn by the software renderer, as the headless
// program draws it: the main panel shows its skin (the hub behind it, the rank block, the
// bottom buttons in their own colours, the bars), and its buttons answer real presses.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ApplicationManager.h"
#include "app/MainSceneManager.h"
#include "channel/PublisherMessagePump.h"
#include "content/Content.h"
#include "content/scenes/Skin.h"
#include "data/GameDatas.h"
#include "meta/GuidePanel.h"
#include "meta/MainPanel.h"
#include "meta/PoliceStationPanel.h"
#include "meta/RatingPopup.h"
#include "meta/SettingsPopup.h"
#include "platform/core/Engine.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/io/AssetPaths.h"
#include "platform/io/Localization.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextLayout.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/setup/DeviceServices.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"
#include "tests/render/GameScreen.h"
#include "tests/render/SkinFace.h"
#include "ui/MainSceneUIManager.h"
#include "ui/PushButton.h"

using platform::Color32;
using platform::GameObject;
using platform::PixelBuffer;

namespace {

constexpr const char* kBottomRow = "Canvas/Panels/MainPanel/BottomButtons/";

struct ScreenBox {
  glm::vec2 min;
  glm::vec2 max;
  glm::vec2 centre() const { return (min + max) * 0.5f; }
};

ScreenBox BoxOf(const std::string& path) {
  GameObject* object = GameObject::Find(path);
  if (!object) throw std::runtime_error("nothing at " + path);
  auto corners = static_cast<platform::RectTransform&>(object->transform()).GetWorldCorners();
  return {{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
}

bool Near(Color32 a, Color32 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The boot and the main scene on the off-screen software renderer, 540 x 960.
class MainSceneRun : public picturetest::GameScreen {
 public:
  explicit MainSceneRun(const std::string& language = "en")
      : GameScreen(platform::DeviceServices::Scripted(), {.language = language}) {
    m_world->engine().LoadSceneNow(0);
    m_world->Step(60);
  }

  void Step(int frames = 1) { m_world->Step(frames); }
  void Press(const std::string& path) {
    glm::vec2 at = BoxOf(path).centre();
    platform::Engine::Find<platform::InputSystem>()->InjectPointerDown(0, at);
    Step();
    platform::Engine::Find<platform::InputSystem>()->InjectPointerUp(0, at);
    Step(30);
  }
  // How many pixels of the box are within `tolerance` of `colour`.
  int CountNear(const ScreenBox& box, Color32 colour, int tolerance) const {
    int count = 0;
    for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
      for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
        count += Near(At({x, y}), colour, tolerance);
      }
    }
    return count;
  }
  // Kept in the build folder (pictures/NAME) to be looked at.
  bool Save(const std::string& name) const { return GameScreen::Save("pictures", name); }
  platform::DeviceServices& devices() { return m_devices; }
  platform::TextRasterizer& text() { return m_text; }
  Tarvel::UI::MainSceneUIManager& ui() { return *MainSceneManager::Current()->mainUIManager(); }
  // The player has solved a case: every bottom button is offered when the panel shows again.
  void SolveFirstCase() {
    ApplicationManager::datas()->levelFinishedCount(1);
    auto* panel = ui().GetPanel<Tarvel::Scene::MainScene::UI::MainPanel>();
    panel->SetupPanel();
    Step(60);
  }
};

TEST(MainScene, TheMainPanelShowsItsSkin) {
  MainSceneRun run;
  ASSERT_NE(MainSceneManager::Current(), nullptr);
  ASSERT_EQ(run.ui().currentPanel(), run.ui().GetPanel<Tarvel::Scene::MainScene::UI::MainPanel>());
  run.SolveFirstCase();

  // Each bottom button in the colour of its own skin (blue, red, purple, grey); the missions
  // button, locked at the first rank, dimmed rather than in its green.
  struct Button {
    const char* name;
    const char* skin;
  };
  for (const Button& b : {Button{"main_police_station", "button_blue"}, Button{"main_most_wanted", "button_red"},
                          Button{"main_vip", "button_purple"}, Button{"main_settings", "button_grey"}}) {
    SCOPED_TRACE(b.name);
    EXPECT_GT(run.CountNear(BoxOf(std::string(kBottomRow) + b.name), skintest::FaceOf(b.skin), 40), 1500);
  }
  EXPECT_LT(run.CountNear(BoxOf(std::string(kBottomRow) + "main_missions"), skintest::FaceOf("button_green"), 40), 200);
  // The rank text in gold, and the bars' numbers in white.
  EXPECT_GT(run.CountNear(BoxOf("Canvas/Panels/MainPanel/TopParent/LevelText"), {0xFF, 0xD1, 0x66, 255}, 40), 100);
  EXPECT_GT(run.CountNear(BoxOf("Canvas/TopCanvases/MoneyTopCanvas/Coins/Text"), {255, 255, 255, 255}, 30), 20);
  EXPECT_EQ(GameObject::Find("Canvas/Panels/MainPanel/TopParent/LevelText")->GetComponent<platform::Text>()->text,
            "LVL 1");
  // Beside the offer card, the hub's picture rather than the camera's plain background.
  std::set<uint32_t> colours;
  for (int y = 300; y < 660; y += 4) {
    for (int x = 0; x < 540; x += (x >= 80 && x < 460) ? 380 : 4) {
      Color32 c = run.At({x, y});
      colours.insert(c.r | c.g << 8 | c.b << 16);
    }
  }
  EXPECT_GT(colours.size(), 5u) << "a plain background gives one or two";
}

TEST(MainScene, TheBottomButtonsAnswerPresses) {
  MainSceneRun run;
  using Tarvel::Scene::MainScene::UI::PoliceStationPanel;
  using Tarvel::Scene::MainScene::UI::SettingsPopup;
  run.Press(std::string(kBottomRow) + "main_settings");
  EXPECT_EQ(run.ui().activePopup(), run.ui().GetPopup<SettingsPopup>());
  run.Press("Canvas/Popups/SettingsPopup/Card/CloseButton");
  EXPECT_EQ(run.ui().activePopup(), nullptr);
  run.SolveFirstCase();
  run.Press(std::string(kBottomRow) + "main_police_station");
  run.Step(60);
  EXPECT_EQ(run.ui().currentPanel(), run.ui().GetPanel<PoliceStationPanel>());
  run.Press("Canvas/Panels/PoliceStationPanel/BackButton");
  run.Step(60);
  EXPECT_EQ(run.ui().currentPanel(), run.ui().GetPanel<Tarvel::Scene::MainScene::UI::MainPanel>());
}

// The bottom buttons' labels, in both languages: each on one line inside its box, at a size
// that stays legible on a phone.
TEST(MainScene, TheBottomButtonsLabelsFitOneLine) {
  for (const char* language : {"en", "zh"}) {
    MainSceneRun run(language);
    run.SolveFirstCase();
    for (const char* term : {"main_police_station", "main_missions", "main_most_wanted", "main_vip", "main_settings"}) {
      SCOPED_TRACE(std::string(language) + " " + term);
      GameObject* label = GameObject::Find(std::string(kBottomRow) + term + "/Text");
      ASSERT_NE(label, nullptr);
      const platform::Text& text = *label->GetComponent<platform::Text>();
      EXPECT_EQ(text.text, platform::Localization::Get(term));
      const int size = text.SizeForRect();
      EXPECT_GE(size, content::Skin::kMinTextSize);
      const std::vector<std::string> lines = text.LinesFor(size);
      EXPECT_EQ(lines.size(), 1u);
      const auto& box = static_cast<const platform::RectTransform&>(label->transform()).rect();
      EXPECT_LE(run.text().Measure(platform::TextLayout::Join(lines), size).width, box.width);
    }
  }
}

// The first affordable upgrade: everything darkened but the station button, which shows in
// its own blue through the hole, with the arrow pointing at it.
TEST(MainScene, TheStationGuideDarkensEverythingButTheStationButton) {
  for (const char* language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    MainSceneRun run(language);
    run.SolveFirstCase();
    ApplicationManager::datas()->coins(ApplicationManager::GetCurrentPoliceStationUpgradeCost());
    run.ui().GetPanel<Tarvel::Scene::MainScene::UI::MainPanel>()->SetupPanel();
    run.Step(90);
    EXPECT_TRUE(run.Save(std::string("guide_station_") + language + ".png"));
    const ScreenBox station = BoxOf(std::string(kBottomRow) + "main_police_station");
    EXPECT_GT(run.CountNear(station, skintest::FaceOf("button_blue"), 40), 1500)
        << "the hole shows the button as it is";
    const ScreenBox settings = BoxOf(std::string(kBottomRow) + "main_settings");
    EXPECT_LT(run.CountNear(settings, skintest::FaceOf("button_grey"), 30), 100) << "the other buttons are darkened";
    EXPECT_GT(run.CountNear(BoxOf("Canvas/Guide/MainPanelGuide/Arrow/Bob"), {0xFF, 0xD1, 0x66, 255}, 40), 100)
        << "the yellow arrow";
  }
}

// The station's two guides with their hints, and the rating popup's two steps, in both
// languages: kept to be looked at.
TEST(MainScene, TheStationGuidesAndTheRatingPopupInBothLanguages) {
  for (const char* language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    MainSceneRun run(language);
    run.SolveFirstCase();
    ApplicationManager::datas()->coins(ApplicationManager::GetCurrentPoliceStationUpgradeCost());
    run.ui().GetPanel<Tarvel::Scene::MainScene::UI::MainPanel>()->SetupPanel();
    run.Step(90);
    run.Press(std::string(kBottomRow) + "main_police_station");
    run.Step(90);
    EXPECT_TRUE(run.Save(std::string("guide_upgrade_") + language + ".png"));
    EXPECT_GT(run.CountNear(BoxOf("Canvas/Guide/MainPanelGuide/Hint/Text"), {255, 255, 255, 255}, 30), 50)
        << "the hint's text in white on its plate";
    run.Press("Canvas/Panels/PoliceStationPanel/UpgradeButton");
    run.Step(200);
    EXPECT_TRUE(run.Save(std::string("guide_collect_") + language + ".png"));
    GameObject::Find("Canvas/Guide")->GetComponent<GuidePanel>()->HideGuide();

    run.devices().rateUs->RequestDialog();
    run.Step(30);
    EXPECT_TRUE(run.Save(std::string("rating_like_") + language + ".png"));
    run.Press("Canvas/Popups/RatingPopup/Card/LikeLayout/YesButton");
    run.Step(120);
    EXPECT_TRUE(run.Save(std::string("rating_rate_") + language + ".png"));
  }
}

// Where an object stands, from the canvas down ("Canvas/Panels/MainPanel/...").
std::string PathOf(const platform::Transform& transform) {
  const platform::Transform* parent = transform.parent();
  return (parent ? PathOf(*parent) + "/" : std::string()) + transform.gameObject().name;
}

// Every text on show that would lose a line or a word to its box: the lines it wraps into,
// measured with the game's font at the size it is drawn, against its rectangle.
std::vector<std::string> TextsOutOfTheirBoxes(platform::TextRasterizer& font) {
  std::vector<std::string> spilled;
  for (platform::Text* text : platform::FindObjectsOfType<platform::Text>()) {
    if (text->text.empty() || !text->enabled()) continue;
    auto* rect = dynamic_cast<platform::RectTransform*>(&text->transform());
    if (!rect) continue;
    const int size = text->SizeForRect();
    const platform::TextMetrics block = font.Measure(platform::TextLayout::Join(text->LinesFor(size)), size);
    const bool tooTall = text->verticalOverflow == platform::Text::VerticalWrapMode::Truncate &&
                         block.height > rect->rect().height + 0.5f;
    const bool tooWide =
        text->horizontalOverflow == platform::Text::HorizontalWrapMode::Wrap && block.width > rect->rect().width + 0.5f;
    if (tooTall || tooWide) spilled.push_back(PathOf(*rect) + ": \"" + text->text + "\"");
  }
  return spilled;
}

// Every button label on show that breaks onto a second line or runs past its box, at the
// size it is drawn, measured with the game's font.
std::vector<std::string> ButtonLabelsOffOneLine(platform::TextRasterizer& font) {
  std::vector<std::string> broken;
  for (Tarvel::UI::PushButton* button : platform::FindObjectsOfType<Tarvel::UI::PushButton>()) {
    platform::Text* text = button->m_text.get();
    if (!text || text->text.empty() || !text->enabled() || !text->gameObject().activeInHierarchy()) continue;
    auto* rect = dynamic_cast<platform::RectTransform*>(&text->transform());
    if (!rect) continue;
    const int size = text->SizeForRect();
    const std::vector<std::string> lines = text->LinesFor(size);
    const float width = font.Measure(platform::TextLayout::Join(lines), size).width;
    if (lines.size() != 1 || width > rect->rect().width + 0.5f) {
      broken.push_back(PathOf(*rect) + ": \"" + text->text + "\" " + std::to_string(lines.size()) + " lines, " +
                       std::to_string(static_cast<int>(width)) + " of " +
                       std::to_string(static_cast<int>(rect->rect().width)) + " wide at " + std::to_string(size));
    }
  }
  return broken;
}

// Each screen of the main scene opened in turn, in both languages: no text loses a line or a
// word to its box. Each is kept to be looked at (pictures/screen_NAME_LANGUAGE.png).
TEST(MainScene, EveryScreenKeepsItsTextsInsideTheirBoxes) {
  for (const char* language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    MainSceneRun run(language);
    run.SolveFirstCase();
    // Once the screen has settled: its picture kept, its texts in their boxes.
    auto check = [&](const std::string& name) {
      run.Step(45);
      EXPECT_TRUE(run.Save("screen_" + name + "_" + language + ".png"));
      EXPECT_EQ(TextsOutOfTheirBoxes(run.text()), std::vector<std::string>{});
      EXPECT_EQ(ButtonLabelsOffOneLine(run.text()), std::vector<std::string>{});
    };
    std::map<std::string, Tarvel::UI::TypeKey> panels;
    for (const auto& [type, panel] : run.ui().panels()) panels.emplace(type.shortName(), type);
    for (const auto& [name, type] : panels) {
      SCOPED_TRACE(name);
      run.ui().OpenPanel(type);
      check(name);
    }
    run.ui().OpenPanel<Tarvel::Scene::MainScene::UI::MainPanel>();
    run.Step(45);
    std::map<std::string, Tarvel::UI::TypeKey> popups;
    for (const auto& [type, popup] : run.ui().popups()) popups.emplace(type.shortName(), type);
    for (const auto& [name, type] : popups) {
      SCOPED_TRACE(name);
      run.ui().OpenPopup(type);
      check(name);
      run.ui().CloseActivePopup(true);
      run.Step(30);
    }
  }
}

}  // namespace
