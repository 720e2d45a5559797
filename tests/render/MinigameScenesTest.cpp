// The mugshot and photo showcase scenes drawn for real by the software renderer at the
// phone's 540 x 960, on the manual clock, in English and in Chinese: the pictures land where
// the steps place them, the preview darkens the strip it hides, and each evidence's
// photograph is drawn into its own shared render texture and shown in its slot. Each run
// leaves its last frame in screenshots/ of the build folder, to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "content/Content.h"
#include "content/minigames/analyse_dna/AnalyseDNAScene.h"
#include "content/minigames/analyse_dna/AnalyseDNAStep.h"
#include "content/minigames/draw/DrawScene.h"
#include "content/minigames/mugshot/MugshotScene.h"
#include "content/minigames/photo/PhotoScene.h"
#include "content/minigames/puzzle/PuzzleScene.h"
#include "content/minigames/puzzle/PuzzleStep.h"
#include "content/minigames/rotate/RotateScene.h"
#include "content/scenes/Skin.h"
#include "game/Level.h"
#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"
#include "minigames/analyse_dna/LiquidLayerSymbol.h"
#include "minigames/draw/DrawMinigameManager.h"
#include "minigames/draw/DrawMinigamePanel.h"
#include "minigames/mugshot/MugshotMinigameManager.h"
#include "minigames/photo/PhotoMinigameManager.h"
#include "minigames/puzzle/PuzzleMinigameManager.h"
#include "minigames/rotate/RotateMinigameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Screen.h"
#include "platform/io/AssetPaths.h"
#include "platform/io/Localization.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/setup/DeviceServices.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"
#include "tests/render/GameScreen.h"

namespace {

using platform::Color32;
using platform::PixelBuffer;

// One showcase scene drawn off screen as the headless program draws it.
class SceneRun : public picturetest::GameScreen {
 public:
  SceneRun(const std::string& scene, const std::string& language)
      : GameScreen(platform::DeviceServices::Scripted(), {.language = language, .publisherAnswers = false}) {
    platform::Engine& engine = m_world->engine();
    engine.LoadSceneNow(engine.scenes().IndexOf(scene));
  }

  void Step(int frames = 1) { m_world->Step(frames); }
  bool StepUntil(const std::function<bool()>& condition, int frames) { return m_world->StepUntil(condition, frames); }
  // The last frame's pixel at a world point of the main camera.
  Color32 AtWorld(glm::vec3 world) const {
    const glm::vec3 screen = platform::Camera::main()->WorldToScreenPoint(world);
    return At({screen.x, screen.y});
  }
  // The mean brightness (0..255) of a UI rectangle, inside its edges.
  float Brightness(const std::string& path) const {
    auto* object = platform::GameObject::Find(path);
    if (!object) return -1.0f;
    const auto corners = static_cast<platform::RectTransform&>(object->transform()).GetWorldCorners();
    float sum = 0.0f;
    int count = 0;
    for (float y = corners[0].y + 2.0f; y < corners[2].y - 2.0f; y += 1.0f) {
      for (float x = corners[0].x + 2.0f; x < corners[2].x - 2.0f; x += 1.0f) {
        const Color32 c = At({x, y});
        sum += (c.r + c.g + c.b) / 3.0f;
        ++count;
      }
    }
    return count ? sum / static_cast<float>(count) : -1.0f;
  }
  void Save(const std::string& name) const { GameScreen::Save("screenshots", name + ".png"); }
};

template <class T>
T* Find(const std::string& path) {
  platform::GameObject* object = platform::GameObject::Find(path);
  return object ? object->GetComponent<T>() : nullptr;
}

bool Opaque(Color32 c) { return c.a > 200; }

// Every pixel along the middle row of a UI rectangle is a shade of grey.
bool AllGrey(const SceneRun& run, const std::string& path) {
  auto* object = platform::GameObject::Find(path);
  if (!object) return false;
  const auto corners = static_cast<platform::RectTransform&>(object->transform()).GetWorldCorners();
  const float y = (corners[0].y + corners[2].y) / 2.0f;
  for (float x = corners[0].x + 2.0f; x < corners[2].x - 2.0f; x += 1.0f) {
    const Color32 c = run.At({x, y});
    if (std::abs(c.r - c.g) > 10 || std::abs(c.g - c.b) > 10) return false;
  }
  return true;
}

TEST(MinigameScenes, TheMugshotDrawsItsStripsAndDarkensThePreviewStripItHides) {
  for (const char* language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    SceneRun run(content::MugshotScene::kName, language);
    ASSERT_TRUE(run.ready());
    run.Step(75);
    run.Save(std::string("mugshot_") + language);
    auto* mugshot = Find<MugshotMinigameManager>("ShowcaseLevel/Mugshot");
    ASSERT_NE(mugshot, nullptr);
    const Color32 backdrop = Color32::From(platform::Camera::main()->backgroundColor);
    for (int strip = 0; strip < MugshotMinigameManager::kStripCount; ++strip) {
      const Color32 shown = run.AtWorld(mugshot->CentrePart(strip)->transform().position());
      EXPECT_NE(shown, backdrop) << "strip " << strip;
    }
    // The scene's step hides the middle strip of the preview: a flat grey band, where the
    // strips it shows keep the picture's colours.
    EXPECT_TRUE(AllGrey(run, "Canvas/MugshotMinigamePanel/Preview/Frame/CluePartMiddle"));
    EXPECT_FALSE(AllGrey(run, "Canvas/MugshotMinigamePanel/Preview/Frame/CluePartBottom"));
  }
}

TEST(MinigameScenes, EachEvidenceIsPhotographedIntoItsOwnTextureAndShownInItsSlot) {
  for (const char* language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    SceneRun run(content::PhotoScene::kName, language);
    ASSERT_TRUE(run.ready());
    run.Step(2);
    auto* photo = Find<PhotoMinigameManager>("ShowcaseLevel/Photo");
    ASSERT_NE(photo, nullptr);
    // Each photograph holds the picture at its middle: the evidence the camera was on.
    std::vector<PixelBuffer> photographs;
    for (const auto& evidence : photo->m_evidences) {
      auto texture = PhotoMinigamePanel::EvidenceTexture(evidence->index);
      ASSERT_NE(texture, nullptr);
      PixelBuffer pixels = texture->ReadBack();
      ASSERT_GT(pixels.width(), 0);
      EXPECT_TRUE(Opaque(pixels.At(pixels.width() / 2, pixels.height() / 2)));
      photographs.push_back(std::move(pixels));
    }
    EXPECT_NE(photographs[0].bytes(), photographs[1].bytes());
    EXPECT_NE(photographs[1].bytes(), photographs[2].bytes());
    // Two photographs taken by the built-in player fill the first two slots.
    run.Step(150);
    run.Save(std::string("photo_") + language);
    ASSERT_GE(photo->evidenceCount(), 2);
    const float filled = run.Brightness("Canvas/PhotoMinigamePanel/EvidenceBar/Slot0/Photo");
    const float empty = run.Brightness("Canvas/PhotoMinigamePanel/EvidenceBar/Slot2/Photo");
    EXPECT_GT(filled, empty + 20.0f);
  }
}

// Bright chalk: every channel well up.
bool Chalk(Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }

TEST(MinigameScenes, TheChalkLineCoversTheTracedPartOfTheOutlineAndTheRestShowsFaintly) {
  struct Case {
    const char* language;
    const char* title;
  };
  for (const Case& c : {Case{"en", "TRACE THE BODY OUTLINE"}, Case{"zh", "描出尸体轮廓"}}) {
    SCOPED_TRACE(c.language);
    SceneRun run(content::DrawScene::kName, c.language);
    ASSERT_TRUE(run.ready());
    run.Step(150);
    run.Save(std::string("draw_") + c.language);
    auto* draw = Find<DrawMinigameManager>("ShowcaseLevel/DrawMinigame");
    ASSERT_NE(draw, nullptr);
    ASSERT_GT(draw->currentPosition(), 100);
    ASSERT_LT(draw->currentPosition(), 300);
    // Traced: the chalk line; ahead of the chalk: the outline to follow, faint on the floor.
    for (int i : {20, 60, 90}) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(Chalk(run.AtWorld(draw->positions()[static_cast<size_t>(i)])));
    }
    for (int i : {250, 280, 320}) {
      SCOPED_TRACE(i);
      const Color32 ahead = run.AtWorld(draw->positions()[static_cast<size_t>(i)]);
      EXPECT_FALSE(Chalk(ahead));
      EXPECT_GT(ahead.r, 80) << "the outline still shows";
    }
    const DrawMinigamePanel* panel = DrawMinigameManager::attachedUI->get();
    const int percent = draw->currentPosition() * 100 / 334;
    EXPECT_EQ(panel->m_completion->text, std::to_string(percent) + "%");
    EXPECT_EQ(Find<platform::Text>("Canvas/DrawMinigamePanel/TitleBar/Title")->text, c.title);
    EXPECT_FALSE(panel->m_guide->activeSelf()) << "the first stroke put the guide away";
  }
}

// The torn pieces lie on the desk where the step scatters them, and once the built-in
// player has put them back each place shows paper where only the faint guide showed.
TEST(MinigameScenes, ThePuzzleDrawsItsTornPiecesOnTheDeskAndEachInItsPlaceOnceSolved) {
  for (const char* language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    SceneRun run(content::PuzzleScene::kName, language);
    ASSERT_TRUE(run.ready());
    run.Step(2);
    std::vector<Color32> guide;
    for (int i = 0; i < content::PuzzleStep::kPieceCount; ++i) {
      SCOPED_TRACE(i);
      const glm::vec2 spot = content::PuzzleStep::DefaultSpot(i);
      const glm::vec2 place = content::PuzzleStep::PlaceOf(i);
      // A piece is opaque paper or print where the bare desk beside the blotter is wood.
      EXPECT_NE(run.AtWorld({spot.x, spot.y, 0.0f}), run.AtWorld({2.6f, 0.0f, 0.0f}));
      guide.push_back(run.AtWorld({place.x + 0.3f, place.y + 0.3f, 0.0f}));
    }
    auto* puzzle = Find<PuzzleMinigameManager>("ShowcaseLevel/PuzzleMinigame");
    ASSERT_NE(puzzle, nullptr);
    run.Step(240);
    run.Save(std::string("puzzle_") + language);
    EXPECT_TRUE(puzzle->m_parts.empty());
    for (int i = 0; i < content::PuzzleStep::kPieceCount; ++i) {
      SCOPED_TRACE(i);
      const glm::vec2 place = content::PuzzleStep::PlaceOf(i);
      EXPECT_NE(run.AtWorld({place.x + 0.3f, place.y + 0.3f, 0.0f}), guide[static_cast<size_t>(i)]);
    }
  }
}

// The glass is drawn by the close-up camera in perspective over the lab behind it, the game
// camera's backdrop nowhere to be seen; once the built-in player has found the trace the
// camera has turned onto it and zoomed, so the trace fills the middle of the screen.
TEST(MinigameScenes, TheRotateGlassShowsInCloseUpAndTheFoundTraceFillsTheScreen) {
  for (const char* language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    SceneRun run(content::RotateScene::kName, language);
    ASSERT_TRUE(run.ready());
    run.Step(2);
    auto* rotate = Find<RotateMinigameManager>("ShowcaseLevel/RotateMinigame");
    ASSERT_NE(rotate, nullptr);
    const auto* closeUp = rotate->m_Camera->GetComponent<platform::Camera>();
    auto at = [&](glm::vec3 world) {
      const glm::vec3 screen = closeUp->WorldToScreenPoint(world);
      return run.At({screen.x, screen.y});
    };
    const glm::vec3 glass = rotate->m_Pivot->transform().position();
    const Color32 backdrop = Color32::From(platform::Camera::main()->backgroundColor);
    EXPECT_NE(at(glass), backdrop);
    EXPECT_NE(at(glass), at(glass + glm::vec3(1.4f, -0.5f, 0.0f))) << "the glass against the lab";
    const Color32 middleBefore = run.At({270.0f, 480.0f});
    run.Save(std::string("rotate_start_") + language);
    for (int frame = 0; frame < 900 && !rotate->founded(); ++frame) run.Step();
    ASSERT_TRUE(rotate->founded());
    run.Step(90);
    run.Save(std::string("rotate_found_") + language);
    const glm::vec3 trace = closeUp->WorldToScreenPoint(rotate->m_Fingerprint->transform().position());
    EXPECT_NEAR(trace.x, 270.0f, 3.0f);
    EXPECT_NEAR(trace.y, 480.0f, 3.0f);
    EXPECT_NE(run.At({270.0f, 480.0f}), middleBefore);
  }
}

// The liquids as merged metaballs: each layer in its own colour from the bottom of the tube,
// the bottom layer first; and once the recipe is matched the liquids fade and the face shows.
TEST(MinigameScenes, TheDNATubeShowsItsLayersAsMergedLiquidInTheirColours) {
  for (const char* language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    SceneRun run(content::AnalyseDNAScene::kName, language);
    ASSERT_TRUE(run.ready());
    run.Step(480);  // 8 s of the built-in player: layer 0 done, layer 1 on its way
    run.Save(std::string("analyse_dna_") + language);
    auto* dna = Find<AnalyseDNAMinigameManager>("ShowcaseLevel/AnalyseDNAMinigame");
    ASSERT_NE(dna, nullptr);
    const float bottom = dna->m_bottomEdge->position().y;
    const float top = dna->m_topEdge->position().y;
    const float x = dna->m_bottomEdge->position().x + 0.3f;  // beside the layers' symbols
    auto near = [](Color32 a, platform::Color b) {
      const Color32 c = Color32::From(b);
      return std::abs(a.r - c.r) < 40 && std::abs(a.g - c.g) < 40 && std::abs(a.b - c.b) < 40;
    };
    const auto& colours = content::AnalyseDNAStep::kLiquidColors;
    const float layer0 = dna->liquidHeights()[0];
    ASSERT_GT(layer0, 0.15f);
    EXPECT_TRUE(near(run.AtWorld({x, bottom + (top - bottom) * layer0 * 0.5f, 0.0f}), colours[0]));
    const float layer1 = dna->liquidHeights()[1];
    ASSERT_GT(layer1, 0.05f);
    EXPECT_TRUE(near(run.AtWorld({x, bottom + (top - bottom) * (layer0 + layer1 * 0.5f), 0.0f}), colours[1]));
    const float above = layer0 + layer1 + 0.08f;
    EXPECT_FALSE(near(run.AtWorld({x, bottom + (top - bottom) * above, 0.0f}), colours[1])) << "no liquid above it";

    // Each liquid has a symbol of its own on its button, its recipe band and its layer.
    auto* panel = AnalyseDNAMinigameManager::attachedUI->get();
    ASSERT_NE(panel, nullptr);
    const auto symbols = platform::FindObjectsOfType<LiquidLayerSymbol>();
    ASSERT_EQ(symbols.size(), 3u);
    std::set<std::string> names;
    for (size_t i = 0; i < 3; ++i) {
      const auto& sprite = panel->m_colorsButtons[i]->m_icon->sprite;
      ASSERT_TRUE(sprite);
      names.insert(sprite->name);
      const auto* band =
          panel->m_liquidImagesRectT[i]->transform().GetChild(0)->gameObject().GetComponent<platform::Image>();
      EXPECT_EQ(band->sprite->name, sprite->name);
      for (const LiquidLayerSymbol* layer : symbols) {
        if (layer->m_layer.get() == dna->m_liquidRenderers[i].get()) {
          EXPECT_EQ(layer->m_sign->sprite->name, sprite->name);
        }
      }
    }
    EXPECT_EQ(names.size(), 3u);

    if (std::string(language) != "en") continue;  // the end looks the same in both
    ASSERT_TRUE(run.StepUntil([] { return *Level::minigameFinished; }, 900));
    run.Step(160);  // 2.7 s into the win: the liquids gone, the face shown
    run.Save("analyse_dna_won");
    EXPECT_FALSE(near(run.AtWorld({x, bottom + (top - bottom) * 0.1f, 0.0f}), colours[0]));
    EXPECT_GT(run.Brightness("Canvas/AnalyseDNAMinigamePanel/Reveal/Face"), 20.0f);
  }
}

// Every minigame's title is the title picture sliced at its ribbon ends and as tall as every
// other title plate, so the ends look the same from one screen to the next.
TEST(MinigameScenes, EveryTitleIsTheSlicedRibbonAtTheTitlePlatesHeight) {
  for (const char* scene :
       {"LineUpScene", "WitnessScene", "ChoiceScene", content::AnalyseDNAScene::kName, content::PuzzleScene::kName,
        content::RotateScene::kName, content::DrawScene::kName, "LieDetectorScene", content::MugshotScene::kName}) {
    SCOPED_TRACE(scene);
    SceneRun run(scene, "en");
    ASSERT_TRUE(run.ready());
    run.Step(180);  // the titles have opened
    const auto picture = platform::Resources::Load<platform::Sprite>("ui/title_bar");
    ASSERT_TRUE(picture);
    std::vector<platform::Image*> titles;
    for (platform::Image* image : platform::FindObjectsOfType<platform::Image>()) {
      if (image->sprite && image->sprite->texture == picture->texture) titles.push_back(image);
    }
    ASSERT_FALSE(titles.empty());
    for (const platform::Image* title : titles) {
      EXPECT_EQ(title->type, platform::Image::Type::Sliced);
      EXPECT_EQ(title->sprite->border, content::Skin::kTitleBorder);
      const auto& rect = static_cast<const platform::RectTransform&>(title->transform());
      EXPECT_NEAR(rect.rect().height, content::Skin::kTitleHeight, 0.5f);
    }
  }
}

// The DNA recipe, its column and its caption, stand on the plain wall and the counter, clear
// of the shelf: with the recipe hidden, none of the shelf's wood shows where it stood.
TEST(MinigameScenes, TheDNARecipeStaysClearOfTheShelf) {
  const Color32 wood{0xC6, 0x8A, 0x55, 255};
  for (const char* language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    SceneRun run(content::AnalyseDNAScene::kName, language);
    ASSERT_TRUE(run.ready());
    run.Step(60);
    platform::GameObject* recipe = platform::GameObject::Find("Canvas/AnalyseDNAMinigamePanel/Recipe");
    ASSERT_NE(recipe, nullptr);
    for (const char* part : {"Recipe", "Recipe/Caption"}) {
      SCOPED_TRACE(part);
      platform::GameObject* object = platform::GameObject::Find(std::string("Canvas/AnalyseDNAMinigamePanel/") + part);
      ASSERT_NE(object, nullptr);
      const auto corners = static_cast<platform::RectTransform&>(object->transform()).GetWorldCorners();
      recipe->SetActive(false);
      run.Step();
      int shelf = 0;
      for (float y = corners[0].y; y < corners[2].y; y += 1.0f) {
        for (float x = corners[0].x; x < corners[2].x; x += 1.0f) {
          const Color32 c = run.At({x, y});
          shelf += std::abs(c.r - wood.r) < 24 && std::abs(c.g - wood.g) < 24 && std::abs(c.b - wood.b) < 24;
        }
      }
      EXPECT_EQ(shelf, 0) << "pixels of the shelf under the " << part;
      recipe->SetActive(true);
      run.Step();
    }
  }
}

}  // namespace
