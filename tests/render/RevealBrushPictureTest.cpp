// The reveal brush step drawn by the software renderer as the phone shows it, while the
// built-in player brushes: the first fingerprint shows on the card, the second is still
// hidden, and the title bar reads in the player's language. The pictures are kept in the
// build folder (pictures/reveal_brush_en.png, _zh.png) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/minigames/reveal_brush/RevealBrushStep.h"
#include "minigames/reveal_brush/RevealBrushAutoPlayer.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"
#include "platform/core/Color32.h"
#include "platform/io/AssetPaths.h"
#include "platform/io/Localization.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/ui/RectTransform.h"
#include "support/MinigameWorld.h"

namespace {

using platform::Color32;
using platform::PixelBuffer;

class RevealBrushPicture {
 public:
  explicit RevealBrushPicture(const std::string& language)
      : m_device(platform::SdlRenderDevice::CreateOffscreen(support::MinigameWorld::kScreenWidth,
                                                            support::MinigameWorld::kScreenHeight)),
        m_text(platform::AssetPaths::FontPath()) {
    m_world = std::make_unique<support::MinigameWorld>(
        platform::Backends{nullptr, m_device.get(), &m_text, &m_images, nullptr});
    platform::Engine::Find<platform::RenderSystem>()->onFrameDrawn.Add([this] { shot = m_device->ReadPixels({}); });
    platform::Localization::SetLanguage(language);
    content::RevealBrushStepParams params;
    params.traces = {{"fingerprint_03", {-1.0f, 1.3f}}, {"fingerprint_06", {1.0f, -1.0f}}};
    RevealBrushMinigameManager::attachedUI = &content::RevealBrushStep::BuildPanel(m_world->canvas());
    manager = &content::RevealBrushStep::Build(params, &m_world->levelRoot(), {0.0f, 0.0f});
    m_world->StartCase({manager});
  }
  ~RevealBrushPicture() { m_world.reset(); }

  // The built-in player brushes for this long.
  void Play(double seconds) {
    RevealBrushAutoPlayer player(*manager);
    for (double t = 0; t < seconds; t += 1.0 / 30.0) {
      player.Play(m_world->input());
      m_world->world().Step(1, 1.0 / 30.0);
    }
  }

  Color32 At(glm::vec3 world) const {
    const glm::vec2 screen = m_world->ScreenOf(world);
    return shot.At(static_cast<int>(screen.x), shot.height() - 1 - static_cast<int>(screen.y));
  }
  bool Save(const std::string& name) const {
    const std::string folder = std::string(DETECTIVE_BINARY_DIR) + "/pictures";
    std::filesystem::create_directories(folder);
    return platform::SdlImageLoader::SavePng(folder + "/" + name, shot);
  }
  // Whether some pixel of the UI rectangle at `path` is close to `colour`.
  bool Shows(const std::string& path, Color32 colour) const {
    auto corners = static_cast<platform::RectTransform&>(platform::GameObject::Find(path)->transform()).GetWorldCorners();
    for (int y = static_cast<int>(corners[0].y); y < corners[2].y; ++y) {
      for (int x = static_cast<int>(corners[0].x); x < corners[2].x; ++x) {
        const Color32 c = shot.At(x, shot.height() - 1 - y);
        if (std::abs(c.r - colour.r) < 8 && std::abs(c.g - colour.g) < 8 && std::abs(c.b - colour.b) < 8) return true;
      }
    }
    return false;
  }

  RevealBrushMinigameManager* manager = nullptr;
  PixelBuffer shot;

 private:
  std::unique_ptr<platform::SdlRenderDevice> m_device;
  platform::SdlTextRasterizer m_text;
  platform::SdlImageLoader m_images;
  std::unique_ptr<support::MinigameWorld> m_world;
};

TEST(RevealBrushPicture, TheFirstPrintShowsOnTheCardWhileTheSecondIsStillHidden) {
  for (const std::string language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    RevealBrushPicture picture(language);
    picture.Play(2.6);
    ASSERT_EQ(picture.manager->collectedCount(), 1);
    ASSERT_TRUE(picture.Save("reveal_brush_" + language + ".png"));
    const Color32 card = picture.At({0.0f, 2.6f, 0.0f});  // the card's blank top
    EXPECT_NE(picture.At({-1.0f, 1.3f, 0.0f}), card) << "the revealed print is drawn";
    EXPECT_TRUE(picture.Shows("Canvas/RevealBrushMinigamePanel/TitleBar/Title", Color32{255, 255, 255, 255}))
        << "the title is written on its bar";
  }
}

}  // namespace
