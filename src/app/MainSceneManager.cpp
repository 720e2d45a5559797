#include "app/MainSceneManager.h"

#include <memory>

#include "app/ApplicationManager.h"
#include "channel/ADManager.h"
#include "channel/TjManager.h"
#include "data/Constant.h"
#include "data/GameDatas.h"
#include "meta/MainPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/host/HostCallError.h"
#include "ui/MainSceneUIManager.h"
#include "ui/PushButton.h"

using Tarvel::Scene::MainScene::UI::MainPanel;

MainSceneManager* MainSceneManager::Current() {
  return dynamic_cast<MainSceneManager*>(ApplicationManager::currentSceneManager());
}

Tarvel::UI::MainSceneUIManager* MainSceneManager::mainUIManager() const {
  return dynamic_cast<Tarvel::UI::MainSceneUIManager*>(UI());
}

void MainSceneManager::Awake() {
  ASceneManager::Awake();
  if (!ApplicationManager::isInitialized()) return;
  // Rewarded-video buttons ask this manager whether to show themselves, and report when they do.
  Tarvel::UI::PushButton::videoReadyQuery = std::function<bool(const std::string&)>(IsVideoReady);
  Tarvel::UI::PushButton::videoButtonShownReport = std::function<void(const std::string&)>(OnShowRewardedVideoBtn);
}

void MainSceneManager::Start() {
  // A scene opened without the boot is on its way back to the first scene.
  if (ApplicationManager::currentSceneManager() != this) return;
  onSceneReady->Invoke();
  OpenMainPanel();
  ShowBanner();
}

void MainSceneManager::OpenMainPanel() {
  if (Tarvel::UI::AUIManager* ui = UI()) ui->OpenPanel<MainPanel>(true, false);
}

void MainSceneManager::CloseActivePopup(bool force) {
  if (Tarvel::UI::AUIManager* ui = UI()) ui->CloseActivePopup(force);
}

void MainSceneManager::OnQuit() {
  platform::PublisherHost* host = *Constant::publisherHost;
  if (!host) return;
  try {
    host->CallStatic("java.lang.System", "exit", {0});
  } catch (const platform::HostCallError& error) {
    platform::Log::Error(std::string("MainSceneManager - exit refused by the host: ") + error.what());
  }
}

bool MainSceneManager::AdsOff() {
  return Constant::IsSucaiChannel() || Constant::IsCommonChannel() || Constant::ForceHideRVBtn();
}

void MainSceneManager::CustomEvent(const std::string& eventId, const std::string& tag) {
  if (Qx::TjManager* tj = Qx::TjManager::Instance()) tj->TJCustomEvent(eventId, *appName + tag);
}

void MainSceneManager::ShowBanner() {
  if (Qx::ADManager* ads = Qx::ADManager::Instance()) ads->OpenAd(kBanner, nullptr);
}

void MainSceneManager::HideBanner() {
  if (AdsOff()) return;
  if (Qx::ADManager* ads = Qx::ADManager::Instance()) ads->CloseAd(kBanner);
}

void MainSceneManager::ShowInterstitial(const std::string& tag) {
  if (AdsOff()) return;
  platform::Log::Info(tag + " 广告打开成功");
  if (Qx::ADManager* ads = Qx::ADManager::Instance()) ads->OpenAd(tag, nullptr);
}

bool MainSceneManager::IsVideoReady(const std::string& tag) {
  if (Constant::IsSucaiChannel()) return true;
  if (Constant::IsCommonChannel() || Constant::ForceHideRVBtn()) return false;
  Qx::ADManager* ads = Qx::ADManager::Instance();
  const bool ready = ads && ads->IsAdReady(tag);
  platform::Log::Info(tag + " 广告准备:" + (ready ? "True" : "False"));
  return ready;
}

void MainSceneManager::ShowRewardedVideo(OnComplete onComplete, const std::string& tag) {
  // The "sucai" channel grants the reward without a video.
  if (Constant::IsSucaiChannel()) {
    if (onComplete) onComplete(true);
    return;
  }
  platform::Log::Info(tag + "广告打开准备");
  CustomEvent("onVideoPlay", tag);
  platform::Time::SetTimeScale(0.0f);

  // Whichever comes first, the publisher's answer or the time-out, is the one the caller hears.
  auto answered = std::make_shared<bool>(false);
  if (MainSceneManager* scene = Current()) {
    scene->StartCoroutine(scene->RewardedVideoTimeOut([answered, onComplete, tag] {
      if (*answered) return;
      *answered = true;
      platform::Log::Warning(tag + " - no answer from the publisher after " +
                             std::to_string(static_cast<int>(kRewardedVideoTimeOut)) +
                             " s; the video counts as failed");
      if (Qx::ADManager* ads = Qx::ADManager::Instance()) ads->GiveUpAd(tag);
      OnRewardedVideoResult(tag, false, onComplete);
    }));
  }
  if (Qx::ADManager* ads = Qx::ADManager::Instance()) {
    ads->OpenAd(tag, [answered, onComplete, tag](bool result) {
      if (*answered) return;
      *answered = true;
      OnRewardedVideoResult(tag, result, onComplete);
    });
  }
}

platform::Coroutine MainSceneManager::RewardedVideoTimeOut(std::function<void()> onTimeOut) {
  co_await platform::WaitForSecondsRealtime{kRewardedVideoTimeOut};
  onTimeOut();
}

void MainSceneManager::OnRewardedVideoResult(const std::string& tag, bool result, const OnComplete& onComplete) {
  platform::Time::SetTimeScale(1.0f);
  if (result) {
    platform::Log::Info(tag + "广告打开成功");
    CustomEvent("onVideoFinish", tag);
    CustomEvent("onVideoCompleted", tag);
  } else {
    platform::Log::Info(tag + "广告打开失败");
    CustomEvent("onVideoFinish", tag);
  }
  if (onComplete) onComplete(result);
}

void MainSceneManager::OnShowRewardedVideoBtn(const std::string& tag) {
  if (Constant::IsSucaiChannel()) return;
  CustomEvent("onVideoShow", tag);
}

void MainSceneManager::OnLevelUp() {
  if (Constant::IsSucaiChannel()) return;
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) return;
  if (Qx::TjManager* tj = Qx::TjManager::Instance()) tj->TJCustomEvent("level_" + std::to_string(datas->diamonds()));
}
