// The desktop's stand-ins for the publisher's ads and exit dialog speak the player's language:
// over the main scene, the banner strip, the native block of the settings popup, a rewarded
// video and the exit dialog, in English and in Chinese. Each is kept to be looked at
// (pictures/publisher_NAME_LANGUAGE.png).
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "app/MainSceneManager.h"
#include "channel/ADManager.h"
#include "meta/SettingsPopup.h"
#include "platform/core/Time.h"
#include "platform/host/AdOverlay.h"
#include "platform/host/AdPlaceholder.h"
#include "platform/host/DesktopPublisherHost.h"
#include "platform/host/ExitDialog.h"
#include "platform/host/PublisherOverlay.h"
#include "platform/setup/DeviceServices.h"
#include "platform/ui/Text.h"
#include "tests/render/GameScreen.h"
#include "ui/MainSceneUIManager.h"

namespace {

constexpr const char* kRewarded = "double_vora";

class StandInsRun : public picturetest::GameScreen {
 public:
  explicit StandInsRun(const std::string& language) : GameScreen(Devices(), {.language = language}) {
    platform::Engine& engine = m_world->engine();
    // Built once the language is chosen, as the program does.
    m_overlay = &platform::PublisherOverlay::Install(
        engine, static_cast<platform::DesktopPublisherHost&>(*m_devices.publisher));
    engine.LoadSceneNow(0);
    m_world->Step(60);
  }

  void Step(int frames = 1) { m_world->Step(frames); }
  platform::PublisherOverlay& overlay() { return *m_overlay; }
  bool Save(const std::string& name) const { return GameScreen::Save("pictures", name); }

  // Every text of the stand-ins on show now.
  std::vector<std::string> TextsShown() const {
    std::vector<std::string> texts;
    for (platform::Text* text : m_overlay->GetComponentsInChildren<platform::Text>()) {
      if (!text->text.empty()) texts.push_back(text->text);
    }
    return texts;
  }

 private:
  static platform::DeviceServices Devices() {
    platform::DeviceServices devices = platform::DeviceServices::Scripted();
    platform::PublisherSettings settings;
    settings.rewardedAds = {kRewarded};
    devices.publisher =
        std::make_unique<platform::DesktopPublisherHost>(std::shared_ptr<platform::JsonLineSink>{}, settings);
    return devices;
  }

  platform::PublisherOverlay* m_overlay = nullptr;
};

// The English words of a text: runs of two or more Latin letters, the ad's own name aside.
std::vector<std::string> EnglishWords(std::string text) {
  const size_t name = text.find(kRewarded);
  if (name != std::string::npos) text.erase(name, std::string(kRewarded).size());
  std::vector<std::string> words;
  std::string word;
  for (char c : text + ' ') {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += c;
      continue;
    }
    if (word.size() >= 2) words.push_back(word);
    word.clear();
  }
  return words;
}

bool AllAscii(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

TEST(PublisherStandIns, SpeakThePlayersLanguage) {
  for (const char* language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    StandInsRun run(language);
    auto& ui = *MainSceneManager::Current()->mainUIManager();
    ui.OpenPopup<Tarvel::Scene::MainScene::UI::SettingsPopup>();
    run.Step(45);
    ASSERT_TRUE(run.overlay().banner().shown() || run.overlay().nativeBlock().shown());
    std::vector<std::string> shown = run.TextsShown();
    EXPECT_TRUE(run.Save(std::string("publisher_native_") + language + ".png"));
    ui.CloseActivePopup(true);
    run.Step(30);
    ASSERT_TRUE(run.overlay().banner().shown());
    EXPECT_TRUE(run.Save(std::string("publisher_banner_") + language + ".png"));
    for (const std::string& text : run.TextsShown()) shown.push_back(text);

    Qx::ADManager::Instance()->OpenAd(kRewarded, [](bool) {});
    run.Step(2);
    ASSERT_TRUE(run.overlay().ad().showing());
    for (const std::string& text : run.TextsShown()) shown.push_back(text);
    EXPECT_TRUE(run.Save(std::string("publisher_video_") + language + ".png"));
    platform::Time::SetTimeScale(0.0f);
    run.Step(static_cast<int>(platform::AdOverlay::kCountdownSeconds * 60) + 6);
    for (const std::string& text : run.TextsShown()) shown.push_back(text);
    EXPECT_TRUE(run.Save(std::string("publisher_video_end_") + language + ".png"));

    run.overlay().exitDialog().Show();
    run.Step(2);
    for (const std::string& text : run.TextsShown()) shown.push_back(text);
    EXPECT_TRUE(run.Save(std::string("publisher_exit_") + language + ".png"));

    ASSERT_GE(shown.size(), 10u) << "the banner, the native block, the video's card and the dialog";
    for (const std::string& text : shown) {
      SCOPED_TRACE(text);
      EXPECT_EQ(text.rfind("publisher_", 0), std::string::npos) << "a term with no text";
      if (std::string(language) == "zh") {
        EXPECT_EQ(EnglishWords(text), std::vector<std::string>{}) << "left in English";
      } else {
        EXPECT_TRUE(AllAscii(text)) << "not in English";
      }
    }
  }
}

}  // namespace
